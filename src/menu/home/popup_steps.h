#pragma once

/// What the home screen offers the player, as ordered lists. Each function runs the first step of its list that
/// applies, and says whether one did.
namespace menu {

class MainMenuController;

/// Once, right after a win has been credited; these come before the chain that follows a win.
bool RunCreditedSteps(MainMenuController& home);

/// After a win, and again whenever a popup that it opened closes.
bool RunAfterWinSteps(MainMenuController& home);

/// On arriving without a win. Each step shows at most once in a visit.
bool RunSessionSteps(MainMenuController& home);

/// Whether a reached achievement waits to be announced.
bool IsAchievementDue();

}  // namespace menu
