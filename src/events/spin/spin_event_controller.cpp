/*
 * Shows the spin event's button on the home screen while the event runs, with a countdown as its
 * label. Init decides whether the event runs, and the countdown calls it again when the time is
 * up, which hides the button and clears the saved flag.
 */
#include "events/spin/spin_event_controller.h"

#include "core/data/player_classify_controller.h"
#include "events/common/event_clock.h"
#include "events/event_2day_controller.h"
#include "events/spin/spin_event_ui.h"

namespace events {
namespace {

constexpr const char* FIRST_TIME_START = "FirstTimeStartSpinEvent";
constexpr const char* HAS_SHOW = "HasShowSpinEvent";

}  // namespace

SpinEventController::SpinEventController()
    : window(core::PlayerClassifyController::Instance().spinEventData, FIRST_TIME_START) {}

void SpinEventController::OnCreate() {
    view = BuildEventButton(Home().AddButtonSlot(core::HomeSlot::DiceEvent), SPIN_LOOK);
    view.button->onClick.Connect(*this, [this] { OnOpenSpinEventUI(); });
}

void SpinEventController::Init() {
    CheckNotification();
    if (window.IsOpen()) window.StampFirstSight();
    // An open window is not enough: with no seconds left the button stays hidden.
    const bool runs = window.IsOpen() && SecondsLeft() > 0;
    platform::Prefs().SetInt(HAS_SHOW, runs);
    SetActive(view.button, runs);
    // Init can run more than once, and without this an earlier countdown would go on beside the
    // new one.
    countDown.Stop();
    if (runs) countDown = Start(IECountDown());
}

engine::Sequence SpinEventController::IECountDown() {
    while (SecondsLeft() > 0) {
        view.button->label->Set(countdown::ThreeUnits(SecondsLeft()));
        co_await engine::RealSeconds(1);
    }
    Init();
}

void SpinEventController::CheckNotification() {
    SetActive(view.noti, SPINS_LEFT.Get() > 0);
}

void SpinEventController::OnOpenSpinEventUI() {
    ui::AddPanel<SpinEventUI>(Home().CameraCanvas(), "spin_event_panel", *this).Open();
}

}  // namespace events
