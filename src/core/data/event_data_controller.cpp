/*
 * Loads, resets and saves the progress made in event restaurants. LoadData parses the restaurants
 * first, because the catalogue that fills out the record is built from them, and then reads the
 * file or starts afresh. isLoaded decides whether SaveData may write, so it has to be set before a
 * save. The setters for levels and machines change the record and write it, while the marks for
 * paid rewards live in the preferences and are cleared by ResetData.
 */
#include "core/data/event_data_controller.h"

#include "core/config/firebase_service_controller.h"
#include "core/data/data_controller.h"
#include "core/data/level_data_controller.h"
#include "core/data/save_file.h"
#include "core/data/save_table.h"
#include "engine/assets.h"
#include "platform/cloud.h"
#include "platform/preferences.h"

namespace core {
namespace {

constexpr std::size_t SHORTEST_EVENT_RESTAURANT_TEXT = 11;
// Also the default for a missing preference, which keeps it apart from a progress of 0.
constexpr int NOTHING_PAID = -1;

std::string RewardKey(int chapter) {
    return fmt::format("event_res_reward_progress_{}", chapter);
}

// Events add no items, so the item list is empty.
Catalogue CatalogueOf(const std::vector<RestaurantData>& restaurants) {
    static const ItemsData NO_ITEMS;
    return {NO_ITEMS, restaurants, LevelDataController::Instance().LoadAllEventsLevels(), Data().taskAndAchievements};
}

}  // namespace

void EventDataController::LoadData() {
    LoadRestaurants();
    // Every change is written at once, so on a reload the file can only be the same or, after a failed write, older.
    if (isLoaded) return gameData.UpdateGameData(CatalogueOf(restaurantDatas));

    SaveFileRead read = ReadSaveFile(FILE_NAME, SaveTable(engine::GetAssets(), engine::TryUse<platform::RemoteConfig>(), true));
    if (!read.record && !read.isBlocked) return ResetData();

    // A file that cannot be opened is left alone: the run goes on with a record that is never written.
    const Catalogue catalogue = CatalogueOf(restaurantDatas);
    gameData = read.record ? std::move(*read.record) : GameData(catalogue);
    gameData.UpdateGameData(catalogue);
    isLoaded = !read.isBlocked;
    // Comes after isLoaded is set, as SaveData would otherwise do nothing.
    if (read.isMended) SaveData();
}

void EventDataController::SaveData() {
    if (isLoaded) WriteSaveFile(FILE_NAME, gameData);
}

void EventDataController::ResetData() {
    for (int chapter : {FIRST_EVENT_CHAPTER, FIRST_EVENT_CHAPTER + 1}) SetRestaurantRewarded(chapter, NOTHING_PAID);
    gameData = GameData(CatalogueOf(restaurantDatas));
    isLoaded = true;
    SaveData();
}

void EventDataController::SetLevelState(int chapter, int levelId, int value) {
    gameData.SetLevelState(chapter, levelId, value);
    SaveData();
}

void EventDataController::SetMachineLevel(int machineId, int level) {
    gameData.SetMachineState(machineId, level);
    SaveData();
}

bool EventDataController::HasRestaurantRewarded(int chapterId, int progress) const {
    return platform::Prefs().GetInt(RewardKey(chapterId), NOTHING_PAID) == progress;
}

void EventDataController::SetRestaurantRewarded(int chapterId, int progress) {
    platform::Prefs().SetInt(RewardKey(chapterId), progress);
}

LevelPtr EventDataController::GetLevel(int chapter, int levelId) const {
    return LevelDataController::Instance().GetEventLevelData(chapter, levelId);
}

// Reads consecutive numbers until the first one that gives no restaurant, so a gap hides those
// behind it. The list is cleared first, or a reload would add the restaurants a second time.
void EventDataController::LoadRestaurants() {
    restaurantDatas.clear();
    for (int number = FIRST_EVENT_CHAPTER;; ++number) {
        const ConfigText text = FirebaseServiceController::Instance().GetEventRestaurantData(RestaurantKey(number));
        auto restaurant = ParseRestaurant(text, SHORTEST_EVENT_RESTAURANT_TEXT);
        if (!restaurant) return;
        restaurantDatas.push_back(std::move(*restaurant));
    }
}

}  // namespace core
