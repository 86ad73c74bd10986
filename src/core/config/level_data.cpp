/*
 * Picks a level's settings for the player's current stars and checks a level's data before use.
 * Try turns the saved stars into an index for the per-try arrays, while the key methods compare
 * the same saved stars with the key threshold.
 */
#include "core/config/level_data.h"

#include <algorithm>

#include "core/data/data_controller.h"
#include "core/data/player_classify_controller.h"
#include "engine/json.h"

namespace core {
namespace {

constexpr int WAIT_SECONDS_PER_TIER = 5;
constexpr std::size_t MAX_WAVE_LENGTH = 4096;

template <class T>
bool AllWithin(const LevelData::PerTry<T>& values, T lowest, T highest) {
    return std::ranges::all_of(values, [&](T value) { return value >= lowest && value <= highest; });
}

// Accepts "1_12_113" but not "1_5", since only the digits 1 to 4 and the underscore may occur.
bool IsWave(const std::string& wave) {
    return !wave.empty() && wave.size() <= MAX_WAVE_LENGTH && wave.find_first_not_of("1234_") == std::string::npos;
}

}  // namespace

// Three stars give index 2, so a fully starred level replays its last entry. The lower bound keeps
// a negative state from indexing before the array.
int LevelData::Try() const {
    return std::clamp(Data().GetLevelState(chapter, id), 0, TRIES - 1);
}

// Each tier takes five seconds off: a base of 30 at tier 2 gives 20.
int LevelData::GetCustomerWaitTime() const {
    return customerWaitTime[Try()] - PlayerClassifyController::Instance().GetPlayerTier() * WAIT_SECONDS_PER_TIER;
}

bool LevelData::IsKeyGranted() const {
    return Data().GetLevelState(chapter, id) >= key;
}

// True only while the stars equal the key. With a key of 1 and two stars, IsKeyGranted still holds
// but this does not.
bool LevelData::IsJustGrantKey() const {
    return Data().GetLevelState(chapter, id) == key;
}

void LevelData::Describe(engine::json::Fields& field) {
    field("chapter", chapter)("id", id)("key", key)("objectiveType", objectiveType)("objective", objective);
    field("limitType", limitType)("limit", limit)("conditionType", conditionType)("experiences", experiences);
    field("waves", waves)("foodSpawnPercents", foodSpawnPercents)("customerSpeed", customerSpeed);
    field("customerIntervals", customerIntervals)("customerWaitTime", customerWaitTime)("gemreward", gemreward);
}

bool LevelData::IsValid() const {
    constexpr int LARGEST = 1'000'000;
    // At least three waves are needed because GetCurrentWave uses at(), which throws beyond the
    // end. The enum checks rely on the kinds being numbered without gaps.
    return key >= 1 && key <= MAX_STARS && waves.size() >= TRIES && std::ranges::all_of(waves, IsWave) &&
           AllWithin(objectiveType, ObjectiveKind::Gold, ObjectiveKind::Dishes) &&
           AllWithin(limitType, LimitKind::Seconds, LimitKind::Customers) &&
           AllWithin(conditionType, ConditionKind::None, ConditionKind::NoUnserved) &&
           AllWithin(objective, 1, LARGEST) && AllWithin(limit, 1, LARGEST) &&
           AllWithin(customerWaitTime, 1, LARGEST) && AllWithin(gemreward, 0, LARGEST);
}

}  // namespace core
