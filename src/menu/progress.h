#pragma once

#include <string_view>

#include "core/data/data_controller.h"
#include "core/data/level_data_controller.h"
#include "core/tap_guard.h"

/// Short ways to ask where the player stands.
namespace menu {

inline core::LevelDataController& Levels() {
    return core::LevelDataController::Instance();
}

/// The levels whose first star opens something in the menus.
namespace gate {
inline constexpr core::LevelId FIRST_BOX{1, 2};
inline constexpr core::LevelId UPGRADE_TABS{1, 3};
inline constexpr core::LevelId DAILY_REWARD{1, 5};
inline constexpr core::LevelId SETTLED_SIDE_MENU{1, 6};
inline constexpr core::LevelId UPGRADE_HELPER{1, 7};
inline constexpr core::LevelId RATE_US_CONTINUES_CHAIN{1, 7};
inline constexpr core::LevelId GIFT_CODE{1, 15};
inline constexpr core::LevelId ITALY_EVENT{1, 15};
}  // namespace gate

/// The first level whose key takes a second star.
inline constexpr core::LevelId REPLAY_LESSON{1, 11};

/// Entries of the save's completed tutorials.
namespace tutorial {
inline constexpr int REPLAY_FOR_KEY = 62;
inline constexpr int FIRST_STEPS = 201;
inline constexpr int FIRST_ISLAND = 204;
inline constexpr int LEAVE_TRAIN = 205;
inline constexpr int LEAVE_FIRST_ISLAND = 207;
inline constexpr int FIRST_BOX = 6000;
}  // namespace tutorial

bool IsTutorialDone(int id);
/// Records the tutorial, and says whether this was the first time.
bool BeginTutorial(int id);
/// Old versions kept some tutorials as preferences; this carries one over into the save.
void AdoptLegacyTutorial(std::string_view flagKey, int id);

/// Whether this player is in the test group that gets pointing hands when idle.
bool WantsIdleHints();

/// Whether gold and rubies together would pay for an unlocked machine or ingredient of the current restaurant.
bool CanAffordMachineUpgrade();
bool CanAffordIngredientUpgrade();

/// Changes scene through the loading screen, saving first.
void LeaveFor(const std::string& scene);

using core::TapGuard;

}  // namespace menu
