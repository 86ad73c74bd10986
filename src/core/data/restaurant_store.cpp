/*
 * Works out progress, keys and unlocks for the main and the event store from two sources: the
 * stars in `gameData` and the level counts in `restaurantDatas`. None of these results is stored,
 * so each question walks the levels again. `GetHighestLevel` and `GetNextLevel` feed
 * `ReachedLevel`, which decides the unlocks of machines and ingredients. Asking for stars can add
 * an entry to the record, which is why these queries are not const.
 */
#include "core/data/restaurant_store.h"

#include <algorithm>

#include "core/config/config_text.h"
#include "core/data/data_controller.h"
#include "core/data/event_data_controller.h"
#include "core/data/saturating.h"
#include "engine/log.h"

namespace core {
namespace {

// Used only when the restaurant is not configured; a configured one with an empty lock list has 0
// levels.
constexpr int LEVELS_OF_UNKNOWN_RESTAURANT = 10;

}  // namespace

RestaurantStore& RestaurantStore::Of(int chapter) {
    if (IsEventChapter(chapter)) return EventDataController::Instance();
    return Data();
}

const RestaurantData* RestaurantStore::GetRestaurantById(int id) const {
    const auto found = std::ranges::find(restaurantDatas, id, &RestaurantData::id);
    return found == restaurantDatas.end() ? nullptr : &*found;
}

std::string RestaurantStore::GetGamePlayScene(int chapter) const {
    const RestaurantData* restaurant = GetRestaurantById(chapter);
    return restaurant ? restaurant->sceneName : "";
}

std::vector<int> RestaurantStore::GetLevelProgressUnlock(int chapter) const {
    const RestaurantData* restaurant = GetRestaurantById(chapter);
    return restaurant ? restaurant->levelProgressLock : std::vector<int>{};
}

int RestaurantStore::GetTotalLevelsPerRestaurant(int chapter) const {
    const RestaurantData* restaurant = GetRestaurantById(chapter);
    if (!restaurant) return LEVELS_OF_UNKNOWN_RESTAURANT;
    // The last lock doubles as the number of levels: {5, 12, 20} means 20.
    return restaurant->levelProgressLock.empty() ? 0 : restaurant->levelProgressLock.back();
}

int RestaurantStore::GetHighestLevel(int chapter) {
    // Walks down and stops at the first star, so gaps do not matter: stars on 1, 2 and 5 give 5.
    // Level 1 needs no test, being the answer anyway.
    for (int level = GetTotalLevelsPerRestaurant(chapter); level > 1; --level) {
        if (GetLevelState(chapter, level) > 0) return level;
    }
    return 1;
}

int RestaurantStore::GetNextLevel(int chapter) {
    const int total = GetTotalLevelsPerRestaurant(chapter);
    // The search below ends because it meets the last level, which it never would with a total of
    // 0.
    if (total < 1) return 1;
    const int round = GetLevelState(chapter, total);
    // Stars 2, 2, 1, 1 make the round 1 and the answer 3. With 1, 1, 1, 1 no level is above the
    // last, so a new round starts at 1.
    int level = 1;
    while (GetLevelState(chapter, level) > round) ++level;
    return level;
}

int RestaurantStore::GetFocusKeyLevel(int chapter) {
    const int total = GetTotalLevelsPerRestaurant(chapter);
    for (int level = 1; level <= total; ++level) {
        // A level whose configuration cannot be found never grants its key, so the focus stays on
        // it.
        if (!IsKeyGranted(chapter, level)) return level;
    }
    return GetNextLevel(chapter);
}

bool RestaurantStore::IsKeyGranted(int chapter, int levelId) {
    const int stars = GetLevelState(chapter, levelId);
    if (stars < 1) return false;  // spares reading the levels that were never won
    const LevelPtr level = GetLevel(chapter, levelId);
    // `key` is the number of stars needed: with 2, one star is not enough. Even a `key` of 0 takes
    // one star, because of the test above.
    return level && stars >= level->key;
}

int RestaurantStore::GetRestaurantKeyGranted(int chapterId) {
    // Without this, an unknown restaurant would be searched through its ten assumed levels.
    if (!GetRestaurantById(chapterId)) return 0;
    int keys = 0;
    for (int level = GetTotalLevelsPerRestaurant(chapterId); level >= 1; --level)
        keys += IsKeyGranted(chapterId, level);
    return keys;
}

int RestaurantStore::GetTotalKeyGranted() {
    int keys = 0;
    for (const RestaurantData& restaurant : restaurantDatas) keys += GetRestaurantKeyGranted(restaurant.id);
    return keys;
}

// The flag changes nothing here, where no tier is applied; it is there for overrides.
float RestaurantStore::GetMachineWorkTime(int machineId, bool) const {
    return CurrentRestaurant().GetWorkTime(machineId);
}

bool RestaurantStore::IsMachineUnlocked(int machineId, int currentLevel) {
    const MachineData* machine = CurrentRestaurant().GetMachine(machineId);
    return machine && machine->IsUnlocked(ReachedLevel(currentLevel));
}

bool RestaurantStore::IsIngredientUnlocked(int ingredientId, int currentLevel) {
    const IngredientData* ingredient = CurrentRestaurant().GetIngredient(ingredientId);
    if (!ingredient) engine::log::Info("hahaha");
    return ingredient && ingredient->IsUnlocked(ReachedLevel(currentLevel));
}

int RestaurantStore::GetFoodValue(const std::vector<int>& ingredientIds) const {
    int value = 0;
    // Capped at each step, so a huge configured value stops at the largest int instead of
    // wrapping. An id listed twice is paid twice.
    for (int id : ingredientIds) value = SaturatedSum(value, GetIngredientValue(id));
    return value;
}

std::string RestaurantStore::RestaurantKey(int number) {
    return fmt::format("res_config_{}", number);
}

std::optional<RestaurantData> RestaurantStore::ParseRestaurant(const ConfigText& text, std::size_t shortest) {
    // The length is tested first, so a short text is never parsed; a longer one that fails to
    // parse gives none as well.
    return text.Text().size() < shortest ? std::nullopt : text.TryParse<RestaurantData>();
}

const RestaurantData& RestaurantStore::CurrentRestaurant() const {
    if (const RestaurantData* restaurant = GetRestaurantById(currentChapter)) return *restaurant;
    engine::log::Error("This store has no restaurant {}", currentChapter);
    // Static, because the caller gets a reference that must outlive this call.
    static const RestaurantData NEUTRAL;
    return NEUTRAL;
}

int RestaurantStore::ReachedLevel(int currentLevel) {
    const int highest = GetHighestLevel(currentChapter);
    // A new player has 1 for both values, which would pass for a finished round without the first
    // test. With 20 levels, stars on 1 to 7 give 7 against 8, not done; one star on all gives 20
    // against 1, done.
    const bool isFirstRoundDone = highest > 1 && highest >= GetNextLevel(currentChapter);
    // A finished round counts as one past the last level, 21 of 20, and stays so in later rounds.
    // The level passed in can only raise the result: 8 while 7 is the highest gives 8.
    return std::max(isFirstRoundDone ? GetTotalLevelsPerRestaurant(currentChapter) + 1 : highest, currentLevel);
}

}  // namespace core
