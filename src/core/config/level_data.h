#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/config/level_id.h"

namespace engine::json {
class Fields;
}

namespace core {

enum class ObjectiveKind { Gold = 1, Hearts = 2, Dishes = 3 };
enum class LimitKind { Seconds = 1, Customers = 2 };
enum class ConditionKind { None = 0, NoBurn = 1, NoThrow = 2, NoUnserved = 3 };

/// One level. The arrays hold an entry for each try, and the accessors pick it by the stars of the main save.
struct LevelData {
    static constexpr int TRIES = 3;
    template <class T>
    using PerTry = std::array<T, TRIES>;

    int chapter = 1;
    int id = 1;
    int key = 1;  ///< the stars at which it grants its key
    PerTry<ObjectiveKind> objectiveType{ObjectiveKind::Gold, ObjectiveKind::Gold, ObjectiveKind::Gold};
    PerTry<int> objective{10, 10, 10};
    PerTry<LimitKind> limitType{LimitKind::Seconds, LimitKind::Seconds, LimitKind::Seconds};
    PerTry<int> limit{10, 10, 10};
    PerTry<ConditionKind> conditionType{ConditionKind::NoBurn, ConditionKind::NoBurn, ConditionKind::NoBurn};
    PerTry<int> experiences{50, 50, 50};
    /// "1_12_113": a run of dish groups for each customer. Three entries, or six with those for practised players.
    std::vector<std::string> waves;
    PerTry<std::string> foodSpawnPercents;  ///< "id_percent-id_percent"
    PerTry<float> customerSpeed{};          ///< world units a second
    PerTry<int> customerIntervals{5, 5, 4};
    PerTry<int> customerWaitTime{30, 30, 30};
    PerTry<int> gemreward{};

    /// The index of the try to be played: the stars so far, at most 2.
    int Try() const;
    ObjectiveKind ObjectiveType() const { return objectiveType[Try()]; }
    int Objective() const { return objective[Try()]; }
    LimitKind LimitType() const { return limitType[Try()]; }
    int Limit() const { return limit[Try()]; }
    ConditionKind ConditionType() const { return conditionType[Try()]; }
    int GetRewardExperience() const { return experiences[Try()]; }
    const std::string& GetCurrentWave() const { return waves.at(Try()); }
    const std::string& GetFoodSpawnPercent() const { return foodSpawnPercents[Try()]; }
    float GetCustomerSpeed() const { return customerSpeed[Try()]; }
    int GetCustomerAppearInterval() const { return customerIntervals[Try()]; }
    int GetGemReward() const { return gemreward[Try()]; }
    /// With the difficulty tier's adjustment.
    int GetCustomerWaitTime() const;
    bool IsKeyGranted() const;
    bool IsJustGrantKey() const;

    void Describe(engine::json::Fields& field);
    bool IsValid() const;
};

/// Levels are shared, since some are cached and some are not. Null stands for no level.
using LevelPtr = std::shared_ptr<const LevelData>;

/// The level just played.
struct PlayedLevelData {
    static constexpr int LOST = 0, WON = 1;

    int chapter = 0;
    int id = 0;
    int result = LOST;
    int loseType = 0;  ///< 3 out of seconds, 4 out of customers, or the item that would have helped
    std::vector<int> UsedBoosterList;
};

}  // namespace core
