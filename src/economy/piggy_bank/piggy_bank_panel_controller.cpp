/*
 * Runs the window in which the piggy is bought and breaks. OnClickBuy pays at once and keeps the
 * amount in payout, which from then on means a reward still to be shown. The end of the animation
 * and an early close both lead to ShowPayout, which empties payout, so the popup comes up once.
 * Without a purchase, OnHide closes the window and passes the turn on.
 */
#include "economy/piggy_bank/piggy_bank_panel_controller.h"

#include "core/audio_controller.h"
#include "core/data/data_controller.h"
#include "core/data/level_data_controller.h"
#include "core/restaurant_window.h"
#include "economy/countdown.h"
#include "economy/home_access.h"
#include "economy/piggy_bank/piggy_bank.h"
#include "economy/piggy_bank/piggy_bank_btn_controller.h"
#include "economy/rewards/reward.h"
#include "platform/preferences.h"
#include "services/purchases/cooking_iap_button.h"

namespace economy {

using namespace engine;
using core::Data;

namespace {

core::LevelPtr JustWonLevel() {
    return core::LevelDataController::Instance().lastestPassedLevel;
}

/// A full piggy takes the place of the level list, except where tutorials may be using that.
void CloseRestaurantWindow() {
    constexpr int TUTORIAL_CHAPTER = 1, TUTORIAL_LEVEL = 11;
    const core::LevelPtr won = JustWonLevel();
    // One match is enough: chapter 1 is left alone at any level, and so is level 11 in any
    // chapter. Without a level just won there is nothing to close.
    if (!won || won->chapter == TUTORIAL_CHAPTER || won->id == TUTORIAL_LEVEL) return;
    if (auto* window = Find<core::RestaurantWindow>(); window && window->IsOpen()) window->CloseWindow();
}

/// The events' popups may have stood back for the full piggy.
void ResumeEventPopups() {
    if (platform::Prefs().GetInt(PiggyBankBtnController::EVENTS_WAITING_KEY) != 1) return;
    GiveOrangeHarvestItsTurn();
    // Cleared so that the next close does not give the event its turn again.
    platform::Prefs().SetInt(PiggyBankBtnController::EVENTS_WAITING_KEY, 0);
}

}  // namespace

void PiggyBankPanelController::OnCreate() {
    view = BuildPiggyPanelView(
        GetObject(), {Data().PbLevel(), Data().PbRuby(), piggy_bank::MinimumToBuy(), Data().CurrentPbStorage()});
    view.buyBtn->Control().SetInteractable(piggy_bank::CanBuy());
    view.buyBtn->onPurchaseComplete.Connect(*this, [this] { OnClickBuy(); });
    view.inforBtn->onClick.Connect(*this, [this] { OnClickInforBtn(); });
    view.hideInforBtn->onClick.Connect(*this, [this] { OnHideInforLayer(); });
    view.close->onClick.Connect(*this, [this] { OnHide(); });
    // Calls CatchUp and not UpdatePeriod, so a period that ends while the window is open does not
    // empty the piggy in front of the player. The other figures stay as they were at opening.
    countdown = EverySecond(*this, [this] { view.timeLeftText->Set(HoursMinutesSeconds(piggy_bank::CatchUp())); });
    Open();
    if (Data().IsFullPB()) CloseRestaurantWindow();
}

void PiggyBankPanelController::OnClickBuy() {
    // Taken before PayOut raises the level, so that the pig that breaks is the one that was
    // bought.
    const int level = Data().PbLevel();
    payout = piggy_bank::PayOut();
    PiggyBankBtnController::Instance().SetupData();
    // A purchase can complete while the window is already closing; the animation is then left out
    // and the reward shown directly.
    if (IsClosing()) return ShowPayout();

    countdown.Kill();
    OnHideInforLayer();
    view.body->SetActive(false);
    stage = BuildPiggyStage(GetObject(), level);
    Start(ClaimReward());
}

// The sound comes at 1.5 seconds, the break and the confetti at 1.8, and the reward at 5.8, unless
// the player closes the window earlier.
Sequence PiggyBankPanelController::ClaimReward() {
    stage.pig->Play("jumpin", false);
    co_await Seconds(1.5);
    core::PlaySfx("piggy");
    co_await Seconds(0.3);
    stage.pig->Play("break", false);
    stage.confetti->SetActive(true);
    co_await Seconds(4);
    ShowPayout();
}

void PiggyBankPanelController::ShowPayout() {
    if (!payout) return;
    // Emptied before anything else happens, so that a later call, such as the one at the end of
    // ClaimReward, stops at the check above.
    const int rubies = *std::exchange(payout, std::nullopt);
    Close();
    // The introduction holds the home screen's popups until this window hands the turn back.
    const auto endIntroduction = [] {
        if (auto* home = Find<core::HomeScreen>(); home && home->IsRewarding()) home->DisplayMenuPanel();
    };
    // PayOut has already credited and reported the rubies; granting or logging here would count
    // them twice.
    ShowReward({.ruby = rubies}, {.logEvent = false, .claimReward = false, .onClose = endIntroduction});
    ResumeEventPopups();
}

void PiggyBankPanelController::OnHide() {
    // Closing during the animation skips the rest of it and goes on to the reward.
    if (payout) return ShowPayout();
    // If Close refuses, the turn is not passed on either, so it cannot be handed over twice.
    if (!Close()) return;
    if (!forceOpen) {
        // The wait belongs to the home button, since this window may be gone before it ends.
        PiggyBankBtnController::Instance().After(CLOSE_SECONDS, [] {
            if (JustWonLevel()) Home().DisplayMenuPanel();
        });
    }
    ResumeEventPopups();
}

}  // namespace economy
