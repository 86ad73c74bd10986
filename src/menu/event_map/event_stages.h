#pragma once

#include <optional>

#include "economy/rewards/reward.h"

namespace menu {

inline constexpr int EVENT_STAGE_LENGTH = 5;

/// Where the player stands in an event restaurant.
struct EventStage {
    int shownEnd;   ///< the last level listed
    int keys;       ///< of the stage that holds the highest star
    bool isOpened;  ///< that stage's box
};

EventStage CurrentStage(int chapter);

constexpr int StageIndexOf(int level) {
    return (level - 1) / EVENT_STAGE_LENGTH;
}

/// What the box after that level pays; none for a level that ends no stage.
std::optional<economy::Reward> StageReward(int lastLevel);

}  // namespace menu
