#include "menu/home/popup_steps.h"

#include <algorithm>

#include "core/data/player_classify_controller.h"
#include "menu/home/main_menu_controller.h"
#include "menu/settings/rate_us_controller.h"

namespace menu {
namespace {

/// Shows its popup and returns true, or returns false when it is not due or its feature is absent.
using Step = bool (*)(MainMenuController& home);

struct SessionStep {
    const char* name;
    Step show;
};

bool RunFirst(std::initializer_list<Step> steps, MainMenuController& home) {
    return std::ranges::any_of(steps, [&](Step step) { return step(home); });
}

bool RunFirstUnseen(std::initializer_list<SessionStep> steps, MainMenuController& home) {
    return std::ranges::any_of(steps, [&](const SessionStep& step) {
        if (!home.CanShowPopup(step.name) || !step.show(home)) return false;
        home.AddPopupSessionShowed(step.name);
        return true;
    });
}

bool IsJustWon(core::LevelId level) {
    const core::LevelPtr& won = Levels().lastestPassedLevel;
    return won && core::LevelId{won->chapter, won->id} == level;
}

// ---- Steps

bool AskForRating(MainMenuController& home) {
    const core::LevelId level = core::PlayerClassifyController::Instance().showAppReview.Level();
    if (!MayAskForRating() || !IsJustWon(level) || core::Data().GetLevelState(level.chapter, level.level) != 1)
        return false;
    home.ShowRateUs(false);
    home.setIndexTab(core::home_tab::POPUP);
    home.SetRewarding(false);
    return true;
}

}  // namespace

bool RunCreditedSteps(MainMenuController& home) {
    return RunFirst({AskForRating}, home);
}

bool RunAfterWinSteps(MainMenuController& home) {
    return RunFirst({}, home);
}

bool RunSessionSteps(MainMenuController& home) {
    return RunFirstUnseen({}, home);
}

}  // namespace menu
