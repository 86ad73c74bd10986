/*
 * Runs the track of one pass from opening to closing. On creation it builds the view, unlocks the
 * reached levels, adds a row for each level and the chest, and then either shows a finished track
 * or hands view and rows to TrackProgress, which plays the climb. Rows call back here to open the
 * gold pass offer, and OnGoldPassBought redraws them after a purchase. The close button and GO
 * leave through CloseTrack, which stores the level shown, while running out of time leaves through
 * Expire, which does not.
 */
#include "passes/track/event_pass_panel_controller.h"

#include <cmath>

#include "economy/coach_mark.h"
#include "economy/countdown.h"
#include "economy/home_access.h"
#include "engine/rig.h"
#include "passes/countdown.h"
#include "passes/event_pass_controller.h"
#include "passes/gold/gold_pass_panel_controller.h"
#include "passes/track/item_event_pass_controller.h"
#include "passes/track/track_progress.h"
#include "platform/preferences.h"
#include "services/analytics/api_controller.h"

namespace passes {

using namespace engine::literals;
using economy::CoachMark;
using economy::Home;
using engine::SetActive;

namespace {

constexpr float EXPIRY_CLOSE_SECONDS = 0.3f;

}  // namespace

void EventPassPanelController::OnCreate() {
    view = BuildTrackView(GetObject(), pass.Record());
    BindButtons();
    // The rows must exist before CheckFillProcess passes them on, and this call also sets
    // packTimeStamp, which both kinds of countdown read.
    Inititems();
    CheckFillProcess();
    ShowGoldPassState();
    Open();
    Start(IEMascot());
    if (pass.IsTutorialDue()) ShowTutorial();
    if (pass.Record().countsOwnSeconds) {
        // The clock is read once and rounded to whole seconds, so 3599.6 seconds left start the
        // count at 3600.
        const double left = std::round(packTimeStamp - economy::LocalSeconds());
        GetObject().Add<Countdown>(view.countDownText, events::countdown::WithColons).Run(left, Guarded([this] {
                                                                                              Expire();
                                                                                          }));
    }
}

void EventPassPanelController::BindButtons() {
    view.close->onClick.Connect(*this, [this] { OnHide(); });
    view.go->onClick.Connect(*this, [this] { BTN_Click_GO(); });
    view.btnOpenGoldPassPanel->onClick.Connect(*this, [this] { BTN_Click_OpenGoldPass(); });
    view.openInfo->onClick.Connect(*this, [this] { view.infoLayer->Appear(); });
    view.closeInfo->onClick.Connect(*this, [this] { view.infoLayer->Disappear(CLOSE_SECONDS, ui::Fate::Hide); });
}

void EventPassPanelController::Inititems() {
    pass.GrantGrace();
    // Rows read their statuses while they are being set up, so reached levels have to be unlocked
    // before the loop below.
    pass.UnlockReached();
    packTimeStamp = pass.PersonalEnd();
    for (int level = 0; level <= CHEST; ++level) {
        EventPassItems.push_back(AddRowCell(view, level).Add<ItemEventPassController>(pass, level));
    }
}

void EventPassPanelController::SetUpRows() {
    for (const auto& row : EventPassItems) row->SetupData();
}

void EventPassPanelController::CheckFillProcess() {
    const Standing standing = pass.CurrentStanding();
    if (standing.IsComplete()) return ShowCompleteTrack();
    // This is the player's level now, not the one the animation has got to, so closing halfway
    // through the climb still stores all of it as shown.
    demLevelReward = standing.level;
    GetObject().Add<TrackProgress>(pass, view, EventPassItems);
}

void EventPassPanelController::ShowCompleteTrack() {
    view.ScrollTo(CHEST);
    view.progress->SetFill(1);
    view.progress->label->Set("MAX");
    view.levelHolder->SetActive(false);
    // TakeLastUnlock stands first in the condition, so it is called for a pass with
    // clearsLocksWhenComplete too; such a pass just skips the animation.
    if (pass.TakeLastUnlock() && !pass.Record().clearsLocksWhenComplete) EventPassItems[LEVELS - 1]->PlayUnlock();
}

void EventPassPanelController::ShowGoldPassState() {
    SetActive(view.btnOpenGoldPassPanel, !pass.IsBought());
    SetActive(view.txtOpenedGoldPassPanel, pass.IsBought());
}

void EventPassPanelController::ShowTutorial() {
    CoachMark::Show(GetObject(), {"pass_tutorial_next", "pass_tutorial_tickets"_tr, view.progress->GetObject(), true},
                    Guarded([this] { BTN_Click_FirstTut0_DONE(); }));
}

// The second of two marks: the first points at the progress bar, this one at the gold pass button.
// FinishTutorial runs only after this one is done.
void EventPassPanelController::BTN_Click_FirstTut0_DONE() {
    engine::Object& button = view.btnOpenGoldPassPanel->GetObject();
    CoachMark::Show(GetObject(), {"pass_tutorial_done", "pass_tutorial_gold"_tr, button, true},
                    Guarded([this] { BTN_Click_FirstTut1_DONE(); }));
}

// Repeats the pass's acts until the component goes. The cycle needs at least one act, because with
// none the outer loop would never reach a wait.
engine::Sequence EventPassPanelController::IEMascot() {
    while (true) {
        for (const MascotAct& act : pass.Record().look.mascotCycle) {
            view.skeCharacter->Play(act.clip, act.loops);
            co_await engine::RealSeconds(act.seconds);
        }
    }
}

void EventPassPanelController::OnUpdate() {
    if (pass.Record().countsOwnSeconds) return;
    const double left = packTimeStamp - economy::LocalSeconds();
    view.countDownText->Set(events::countdown::UpToThreeUnits(left));
    // This can hold for several frames while the panel closes. Close returns false from the second
    // call on, so Expire brings the home UI back once.
    if (left <= 0) Expire();
}

void EventPassPanelController::BTN_Click_OpenGoldPass() {
    const PassRecord& record = pass.Record();
    services::APIController::Instance().LogEventPassUserClickBuy(record.clickSource, std::to_string(pass.ShownLevel()),
                                                                 record.family);
    OpenPackPanel();
}

void EventPassPanelController::OpenPackPanel() {
    goldPassPanel = GoldPassPanelController::SpawnOver(*this, pass);
}

void EventPassPanelController::OnGoldPassBought() {
    ShowGoldPassState();
    for (const auto& row : EventPassItems) row->OpenPaidLock();
    ui::PlaySound("unlock");
    // SetUpRows hides the paid locks of a bought pass, so it waits until their opening animation
    // has had its two seconds.
    AfterReal(LOCK_SECONDS, [this] { SetUpRows(); });
}

bool EventPassPanelController::CloseTrack() {
    // A second press while the panel is closing stops here, so nothing is stored or refreshed
    // twice and the callers do not move on twice.
    if (!Close()) return false;
    platform::Prefs().SetInt(pass.Keys().shownLevel, demLevelReward);
    auto& controller = EventPassController::Of(pass.Record());
    controller.CheckDoneEvent();
    controller.RefreshNoti();
    return true;
}

// The close button and the back key alike, whether the information is open or not.
void EventPassPanelController::OnHide() {
    if (CloseTrack()) Home().ContinuePopupChain();
}

void EventPassPanelController::BTN_Click_GO() {
    if (!CloseTrack()) return;
    Home().SetShowUI();
    Home().OnOpenMaxResInZone(core::home_tab::LEVELS);
}

void EventPassPanelController::Expire() {
    // The offer lies over the track, so it is closed first.
    if (goldPassPanel) goldPassPanel->OnHide();
    if (Close(EXPIRY_CLOSE_SECONDS)) Home().SetShowUI();
}

}  // namespace passes
