/*
 * Runs the two popup chains as coroutines. Each tries the steps of popup_steps.cpp in order and,
 * when none shows a popup, may open a level list; either way it ends by letting taps through again
 * with SetRewarding(false). The run counter sits in Data() and outlives the screen, while
 * canShowLevel and the seen names belong to this component.
 */
#include "menu/home/popup_chains.h"

#include <algorithm>

#include "core/pref_keys.h"
#include "core/ui_controller.h"
#include "economy/lucky_spin/lucky_spin_controller.h"
#include "menu/detail/detail_panel_controller.h"
#include "menu/home/main_menu_controller.h"
#include "menu/home/popup_steps.h"
#include "menu/levels/key_box_btn_controller.h"
#include "platform/preferences.h"

namespace menu {

using core::Data;
using platform::Prefs;

namespace {

constexpr int MAX_SESSION_RUNS = 2;
// Only has to lie above the limits the counter is compared with, 2 and 3.
constexpr int SESSION_OVER = 30;
constexpr const char* LEVEL_LIST_POPUP = "openLevel";
constexpr int BOX_HINT_DUE = 1, BOX_HINT_SHOWN = 2;
/// At these counts the orange harvest brings its own popup.
constexpr int HARVEST_MILESTONES[]{4, 8, 16};

/// True once: on the first visit after level 1-2, when the first key box is about to be introduced.
bool TakeFirstBoxHint() {
    if (Prefs().GetInt(core::pref::MYSTERY_BOX_1_2) != BOX_HINT_DUE || !gate::FIRST_BOX.IsPassed()) return false;
    // Used up before the last check, so the hint is not kept for later when the tutorial proves
    // not to be due.
    Prefs().SetInt(core::pref::MYSTERY_BOX_1_2, BOX_HINT_SHOWN);
    return KeyBoxBtnController::IsFirstBoxTutorialDue(Data().currentChapter);
}

}  // namespace

void EndSessionPopups() {
    Data().countShowPopupMainHome = SESSION_OVER;
}

void PopupChains::BeginRun() {
    home.SetOpenEventPanel(false);
    // OnCreate of the next home screen switches the back key on again.
    if (!IsTutorialDone(tutorial::FIRST_STEPS) && !gate::FIRST_BOX.IsPassed())
        core::UIController::Instance().CanBack = false;
}

bool PopupChains::MayOpenLevelList() const {
    if (home.IsEventMapOpen()) return false;
    const int harvestCount = Prefs().GetInt(core::pref::OH_COUNT_LEVEL_PLAY);
    return !home.IsOpenEventPanel() && std::ranges::count(HARVEST_MILESTONES, harvestCount) == 0;
}

void PopupChains::DisplayMenuPanel() {
    Start(IEDisplayMenuPanel());
}

engine::Sequence PopupChains::IEDisplayMenuPanel() {
    BeginRun();
    if (!RunAfterWinSteps(home)) {
        // While the wheel's window is open (it has opened by itself already), its turn opens the list each time.
        const bool isWheelsTurn = economy::LuckySpinController::IsAvailable();
        const bool isListDue = Levels().lastestPassedLevel && !home.DetailPanel().HasBeenShown();
        if (MayOpenLevelList() && (isWheelsTurn || isListDue)) {
            home.setIndexTab(core::home_tab::LEVELS);
            home.DetailPanel().OpenDetailPanel(core::home_tab::LEVELS);
            // The wheel's turn is tested first, which leaves the hint unspent for a later visit.
            if (!isWheelsTurn && TakeFirstBoxHint()) home.SetInputBlocked(true);
            canShowLevel = false;
        }
        co_await engine::Seconds(2);
    }
    home.SetRewarding(false);
}

bool PopupChains::TrySessionChain() {
    if (Data().countShowPopupMainHome >= MAX_SESSION_RUNS) return false;
    Start(DisPlayMenuSessionSecond());
    home.SetHideUI();
    return true;
}

engine::Sequence PopupChains::DisPlayMenuSessionSecond() {
    if (!gate::DAILY_REWARD.IsPassed()) {
        // Before this gate the run still goes on, but the counter goes to 30 and then 31, so no
        // other follows.
        EndSessionPopups();
        co_await engine::NextFrame();
    }
    ++Data().countShowPopupMainHome;
    BeginRun();
    if (!RunSessionSteps(home)) {
        if (MayOpenLevelList() && CanShowPopup(LEVEL_LIST_POPUP)) {
            home.ShowHighestRestaurant();
            EndSessionPopups();
            canShowLevel = false;
        }
        co_await engine::Seconds(1.5);
        // Noted even when no list opened, so a second run does not open it either.
        AddPopupSessionShowed(LEVEL_LIST_POPUP);
    }
    home.SetRewarding(false);
}

void PopupChains::SetDisplayMenuSession() {
    // Counts 0 and 1 start a run. At 2 TrySessionChain refuses and FinishSession ends on an event
    // introduction or a level list; the count of 30 it leaves then only brings the HUD back.
    const bool isUnderWay = Data().countShowPopupMainHome <= MAX_SESSION_RUNS + 1 && canShowLevel;
    if (Levels().lastestPassedLevel || !isUnderWay) {
        home.SetShowUI();
    } else if (Data().GetStateScene() != core::PlayStateScene::changeScene && !TrySessionChain()) {
        FinishSession();
    }
}

void PopupChains::FinishSession() {
    EndSessionPopups();
    if (!home.ShowWaitingEventIntro()) home.ShowHighestRestaurant();
}

}  // namespace menu
