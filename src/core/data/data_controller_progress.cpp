// Stars, keys, restaurants and upgrades.
#include <numeric>

#include "core/data/data_controller.h"
#include "core/data/level_data_controller.h"
#include "core/data/player_classify_controller.h"
#include "core/data/saturating.h"
#include "core/pref_keys.h"
#include "engine/log.h"
#include "engine/string_tools.h"
#include "platform/device.h"
#include "platform/preferences.h"

namespace core {
namespace {

using platform::Prefs;

/// The levels of each chapter, by its number, as the analytics count them.
constexpr std::array<int, DataController::MAX_RESTAURANT + 1> COUNT_LEVEL_CHAP{0,  15, 30, 40, 40, 30, 30, 40, 40,
                                                                               30, 30, 30, 40, 40, 30, 30, 30, 40};
constexpr int DEVELOPER_KEYS = 645;
constexpr float EASY_GOLD_FACTOR = 1.5f, EASY_WORK_FACTOR = 0.7f, HARD_WORK_FACTOR = 1.15f;

int PlayerTier() {
    return PlayerClassifyController::Instance().GetPlayerTier();
}

// Keeps the order of the records; a price equal to the gold still counts as affordable.
template <class Record>
std::vector<int> Affordable(const std::vector<Record>& records, int gold) {
    std::vector<int> ids;
    for (const Record& record : records) {
        if (record.UpgradePrice() <= gold) ids.push_back(record.id);
    }
    return ids;
}

}  // namespace

LevelPtr DataController::GetLevel(int chapter, int levelId) const {
    return LevelDataController::Instance().GetLevelData(chapter, levelId);
}

// Stores the value first, then feeds the daily tasks. A key counts when the value equals the one
// the level asks for, so a level whose key is MAX_STARS feeds both tasks in one call; a level
// without data can feed only ThreeStars.
void DataController::SetLevelState(int chapter, int levelId, int value) {
    gameData.SetLevelState(chapter, levelId, value);
    const LevelPtr level = GetLevel(chapter, levelId);
    if (level && value == level->key) SetProgressDailyTask(DailyTaskId::EarnKeys, 1);
    if (value == MAX_STARS) SetProgressDailyTask(DailyTaskId::ThreeStars, 1);
}

// Gives a level its running number over the whole game: the levels of the chapters before it plus
// id. LevelChange(3, 5) is 0 + 15 + 30 + 5 = 50. A chapter of 0 or less adds nothing to id, and
// one beyond the table's length gives 0.
int DataController::LevelChange(int chapter, int id) {
    if (chapter > std::ssize(COUNT_LEVEL_CHAP)) return 0;
    return std::accumulate(COUNT_LEVEL_CHAP.begin(), COUNT_LEVEL_CHAP.begin() + std::max(chapter, 0), id);
}

// Climbs from chapter 0 up to the first locked restaurant and numbers the highest level of the
// last one open. With none unlocked it reports 1.
int DataController::GetMaxPassedLevelToInt() {
    const int keys = GetTotalKeyGranted();
    int chapter = 0;
    while (chapter < MAX_RESTAURANT && IsUnlockedWith(chapter + 1, keys)) ++chapter;
    const int number = LevelChange(chapter, chapter > 0 ? GetHighestLevel(chapter) : 1);
    // The reports count this one level as passed only once the second restaurant has been begun.
    constexpr int SPECIAL_NUMBER = 18;
    return number == SPECIAL_NUMBER && GetLevelState(2, 1) < 1 ? number - 1 : number;
}

int DataController::GetTotalKeyGranted() {
    return IsTestUser() ? DEVELOPER_KEYS : RestaurantStore::GetTotalKeyGranted();
}

bool DataController::IsRestaurantUnlocked(int id) {
    return IsUnlockedWith(id, GetTotalKeyGranted());
}

// The caller passes the keys so that a loop counts them once. A test user gets true for any id,
// known or not, and isTester is set on the way; for others an unknown id stays locked.
bool DataController::IsUnlockedWith(int id, int keys) {
    if (IsTestUser()) {
        isTester = true;
        return true;
    }
    const RestaurantData* restaurant = GetRestaurantById(id);
    return restaurant && keys >= restaurant->keyRequired;
}

int DataController::CountUnlocked(int lastId) {
    const int keys = GetTotalKeyGranted();
    int count = 0;
    for (int id = 1; id <= lastId; ++id) count += IsUnlockedWith(id, keys);
    return count;
}

// Copies an old mark into gameData before asking it. Nothing is saved here and the preference
// stays, so the copy is simply repeated on the next call.
bool DataController::HasRestaurantRewarded(int chapterId) {
    // Older versions kept the mark in the preferences.
    if (Prefs().GetInt(pref::RES_REWARD_PREFIX + std::to_string(chapterId)) == 1) {
        gameData.SetRestaurantRewarded(chapterId);
    }
    return gameData.HasRestaurantRewarded(chapterId);
}

void DataController::SetRestaurantRewarded(int chapterId) {
    gameData.SetRestaurantRewarded(chapterId);
    SaveData(true);
}

// The first positive answer for an ingredient has a side effect: it upgrades the item in
// dataUpgrade and sets a flag in the preferences, so later calls only answer. A locked ingredient
// leaves both alone.
bool DataController::IsIngredientUnlocked(int ingredientId, int currentLevel) {
    if (!RestaurantStore::IsIngredientUnlocked(ingredientId, currentLevel)) return false;
    const std::string key = fmt::format("isFirstUnlock{}", ingredientId);
    if (Prefs().GetInt(key) == 0) {
        Prefs().SetInt(key, 1);
        gameData.dataUpgrade.UpgradeItem(ingredientId, true);
    }
    return true;
}

// Easy pays 1.5 times the sum, so 10 becomes 15, held within the range of an int; other tiers get
// the plain value.
int DataController::GetFoodValue(const std::vector<int>& ingredientIds) const {
    const int value = RestaurantStore::GetFoodValue(ingredientIds);
    return PlayerTier() == Tier::Easy ? Saturated(float(value) * EASY_GOLD_FACTOR) : value;
}

// A base of 10 becomes 7 on Easy and 11.5 on Hard.
float DataController::GetMachineWorkTime(int machineId, bool ignoreNoobMode) const {
    const float base = RestaurantStore::GetMachineWorkTime(machineId);
    if (ignoreNoobMode || PlayerTier() == Tier::Normal) return base;
    return base * (PlayerTier() == Tier::Easy ? EASY_WORK_FACTOR : HARD_WORK_FACTOR);
}

std::vector<int> DataController::GetAllUpgradeableIngredients() const {
    return Affordable(CurrentRestaurant().ingredients, Gold());
}

std::vector<int> DataController::GetAllUpgradeableMachines() const {
    return Affordable(CurrentRestaurant().machines, Gold());
}

// Tells whether the published version is newer than the running one, part by part as numbers:
// 1.9.2 against 1.10.0 is true because 9 < 10, where a comparison as text would say otherwise.
bool DataController::CheckVersion() const {
    if (version.androidVersion.empty()) return false;
    const auto running = engine::Split(platform::GetDevice().AppVersion(), '.');
    const auto published = engine::Split(version.androidVersion, '.');
    // Versions with different part counts, such as 1.2 and 1.2.1, are not compared.
    if (running.size() != published.size()) return false;
    std::vector<std::pair<int, int>> parts;
    for (std::size_t i = 0; i < running.size(); ++i) {
        const auto ours = engine::ParseInt(running[i]), theirs = engine::ParseInt(published[i]);
        // A version that cannot be read is never newer, however it starts.
        if (!ours || !theirs) {
            engine::log::Info("Can't Parse!!!");
            return false;
        }
        parts.emplace_back(*ours, *theirs);
    }
    // The first differing part decides; equal versions fall through to false.
    for (const auto& [ours, theirs] : parts) {
        if (ours != theirs) return ours < theirs;
    }
    return false;
}

bool DataController::IsTestUser() const {
    return deviceIdData.CheckDeviceId(gameData.userID) || deviceIdData.CheckDeviceId(platform::GetDevice().UniqueId());
}

}  // namespace core
