/*
 * Runs the heart collection's button on the home screen: its countdown, its bar and its hiding
 * when time is up. Rows are paid in the panel that it creates, and the bar is worked out from the
 * heart count through heart_track. A new run also clears the row statuses, or rows paid in the
 * last run would stay paid.
 */
#include "events/hearts/collect_heart_controller.h"

#include "core/pref_keys.h"
#include "events/common/energy_revert.h"
#include "events/common/event_clock.h"
#include "events/common/event_keys.h"
#include "events/hearts/collect_heart_panel_controller.h"

namespace events {

namespace pref = core::pref;

namespace {

constexpr EventButtonController::Keys KEYS{
    .start = "TimeStartCollectHeartEvent",
    .hasShow = pref::HAS_SHOW_COLLECT_HEART,
    .hash = "ch_hash",
    .done = pref::CH_DONE_EVENT,
    .count = pref::CH_COUNT_LEVEL_PLAY,
    .firstTutorial = "ch_FirstTutorial",
};
constexpr EnergyRevert ENERGY_REVERT{"EnergyRevertETD"};

}  // namespace

CollectHeartController::CollectHeartController()
    : CollectionEventController(TypeEvent2Day::CollectHeart, KEYS, HEART_LOOK, core::HomeSlot::CollectHeart) {}

const core::CollectHeartDataController& CollectHeartController::Store() const {
    return core::CollectHeartDataController::Instance();
}

EventPanel& CollectHeartController::CreatePanel(Object& root) {
    // This comes before the panel exists, since the panel closes itself in its update when no
    // seconds are left.
    ExtendIfOver(Store().GetTimeActive());
    return root.Add<CollectHeartPanelController>(*this);
}

void CollectHeartController::OnCreate() {
    CollectionEventController::OnCreate();
    prgImg = AddButtonBar(ButtonView(), ui::Tone::Red);
}

void CollectHeartController::OnUpdate() {
    if (!IsOver()) return ShowCountdown(countdown::TwoUnits);
    ShowButton(false);
    ENERGY_REVERT.RunIfArmed();
}

void CollectHeartController::StartEvent() {
    CollectionEventController::StartEvent();
    heart_track::ClearStatuses();
}

void CollectHeartController::OnIntroduce() {
    // The end is stored as a moment and not as seconds left, so the time also runs while the game
    // is closed.
    StoreInstant(KEYS.hash, Now() + Store().GetTimeActive());
}

void CollectHeartController::OnButtonShown() {
    ENERGY_REVERT.Arm();
    const heart_track::Segment segment = heart_track::SegmentOf(Count());
    prgImg->Show(segment.fillNow, segment.fillMax);
}

}  // namespace events
