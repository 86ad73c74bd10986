#pragma once

#include <string>

namespace level {

enum class Objective { Gold = 1, Hearts = 2, Dishes = 3 };
enum class Limit { Seconds = 1, Customers = 2 };
enum class Condition { None = 0, NoBurn = 1, NoThrow = 2, NoUnserved = 3 };

/// The level being played and its rules at this try.
struct LevelGoal {
    int chapter = 0;
    int id = 0;
    int stars = 0;  ///< held when the level started
    Objective objectiveType = Objective::Gold;
    int objective = 0;
    Limit limitType = Limit::Seconds;
    int limit = 0;
    Condition condition = Condition::None;

    /// Of the level that `LevelDataController` holds.
    static LevelGoal Current();

    /// "3_12_0", as analytics knows it.
    std::string Name() const;
    /// The preference that counts failed attempts at this try.
    std::string AttemptKey() const;
};

}  // namespace level
