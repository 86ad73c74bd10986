/*
 * Runs the orange harvest's button on the home screen, with its progress bar, its lives and the
 * box that comes next. OnStart either shows the event as complete or brings the button up to date
 * and then looks for a box that is owed. The event lasts one day at most, counted again from its
 * introduction, and joining sets the lives to their full number.
 */
#include "events/orange/orange_harvest_event_controller.h"

#include "core/pref_keys.h"
#include "engine/rig.h"
#include "events/common/event_clock.h"
#include "events/common/event_keys.h"
#include "events/orange/orange_harvest_panel_controller.h"
#include "level/event_progress.h"
#include "platform/clock.h"

namespace events {

using namespace engine::literals;
using platform::Prefs;
namespace harvest = level::events::orange;
namespace pref = core::pref;

namespace {

constexpr EventButtonController::Keys KEYS{
    .start = "TimeStartOrangeHarvestEvent",
    .hasShow = pref::HAS_SHOW_ORANGE_HARVEST,
    .hash = "oh_hash",
    .done = pref::OH_DONE_EVENT,
    .count = pref::OH_COUNT_LEVEL_PLAY,
    .firstTutorial = "oh_FirstTutorial",
};
constexpr int ONE_DAY = engine::DateTime::SECONDS_PER_DAY;

}  // namespace

OrangeHarvestEventController::OrangeHarvestEventController()
    : BoxEventController(TypeEvent2Day::OrangeHarvest, KEYS, ORANGE_LOOK, core::HomeSlot::OrangeHarvest,
                         pref::OH_CLAIMED_BOXES, BOXES) {}

const core::OrangeHarvestDataController& OrangeHarvestEventController::Store() const {
    return core::OrangeHarvestDataController::Instance();
}

EventPanel& OrangeHarvestEventController::CreatePanel(Object& root) {
    ExtendIfOver(Store().GetTimeActive());
    return root.Add<OrangeHarvestPanelController>(*this);
}

void OrangeHarvestEventController::OnCreate() {
    BoxEventController::OnCreate();
    view = BuildOrangeButton(ButtonView());
}

void OrangeHarvestEventController::OnStart() {
    CheckDoneEvent();
    // A finished event, a day that has run out or an inactive store is enough to end here, before
    // lives are refilled or a box is looked for.
    if (IsDone() || !CheckActiveEvent() || !Store().GetActiveEvent()) return ShowComplete();
    if (Prefs().GetInt(pref::FIRST_LOSE_ORANGE_HARVEST) == lesson::DUE) {
        Home().SetOpenEventPanel(true);
        // The start goes on after the panel opens, so the button behind it is brought up to date
        // as well.
        OpenPackPanel();
    }
    // The refill comes before the redraw, because the button's skin is chosen by the number of
    // lives.
    harvest::RefillLives();
    OnButtonShown();
    CheckClaimRewardPreCountLevel();
}

void OrangeHarvestEventController::StartEvent() {
    BoxEventController::StartEvent();
    timeStart = platform::LocalNow();
    timeEnd = timeStart.AddSeconds(ONE_DAY);
}

bool OrangeHarvestEventController::CheckActiveEvent() const {
    return IsWithin(ONE_DAY);
}

double OrangeHarvestEventController::GetTimeActive() const {
    // The fraction is cut off for the check against one day: 86400.4 seconds still count as within
    // it, and 0.6 becomes 0, which counts as over.
    return std::trunc(SecondsLeft());
}

void OrangeHarvestEventController::OnIntroduce() {
    // Starting again here gives the player the day from the introduction on, not from when the
    // rotation reached the event.
    StartEvent();
    // The shorter span wins: 10 hours left in the store end the event in 10 hours, while 3 days
    // are cut to one.
    StoreInstant(KEYS.hash, Now() + std::min(Store().GetTimeActive(), ONE_DAY));
}

void OrangeHarvestEventController::OnJoin() {
    BoxEventController::OnJoin();
    Prefs().SetInt(pref::OH_COUNT_LEVEL_LOSE, harvest::LIVES);
}

void OrangeHarvestEventController::OnButtonShown() {
    FillButtonPreLevelPlay();
    CheckBoxRewardEnable();
    view.skeWaterBtn->SetSkin(std::to_string(harvest::Lives()));
}

void OrangeHarvestEventController::ShowBoxDue(bool due) {
    BoxEventController::ShowBoxDue(due);
    view.btnAnim->Play(due ? "OHBtnAnim" : "OHBtnIdle");
}

void OrangeHarvestEventController::OnBoxPaid() {
    // After the last box the popup opens the panel once more, and closing that goes on with the other popups.
    if (IsDone()) return ShowComplete();
    // The claim has moved the event to its next box, so the picture and progress are redrawn
    // before the base class goes on.
    OnButtonShown();
    BoxEventController::OnBoxPaid();
}

void OrangeHarvestEventController::FillButtonPreLevelPlay() {
    const harvest::Progress progress = harvest::CurrentProgress();
    // ShowComplete switches the bar off, so a redraw has to switch it on again.
    SetActive(view.prgImg, true);
    view.prgImg->SetFill(progress.Share());
    view.txtFill->Set(fmt::format("{}/{}", progress.fillNow, progress.fillMax));
}

void OrangeHarvestEventController::CheckBoxRewardEnable() {
    // Once all boxes are claimed there is no next one to grade, so the picture is emptied.
    view.imgBoxReward->picture = Claims() < BoxCount() ? BoxPicture(BoxGrade(Claims(), BoxCount())) : "";
}

void OrangeHarvestEventController::ShowComplete() {
    ShowButton(false);
    ShowBoxDue(false);
    SetActive(view.prgImg, false);
    view.txtFill->Set("orange_complete"_tr);
}

}  // namespace events
