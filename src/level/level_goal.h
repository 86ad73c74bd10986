#pragma once

#include <string>

#include "core/config/level_data.h"
#include "core/item_type.h"

namespace level {

using Objective = core::ObjectiveKind;
using Limit = core::LimitKind;
using Condition = core::ConditionKind;

/// The boosters that can be chosen for a level, in the order they are shown.
inline constexpr std::array BOOSTERS{core::ItemType::Anti_OverCook, core::ItemType::Double_Coin,
                                     core::ItemType::Instant_Cook, core::ItemType::AutoServe};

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
    /// Counts one more failed attempt, for the report of the first win.
    void SetIsFirstWinState() const;
};

/// The level that `LevelDataController` holds.
const core::LevelData& CurrentLevel();

}  // namespace level
