/*
 * Builds the wheel screen and runs its spins. BuildSpinView lays out the parts, OnCreate keeps the
 * ones needed later, and OnUpdate refreshes the spin count and the countdown. OnSpin spends a
 * spin, turns the wheel to a random slice and holds isSpinning until the tween completes.
 */
#include "events/spin/spin_event_ui.h"

#include "core/audio_controller.h"
#include "events/common/event_clock.h"
#include "events/spin/spin_event_controller.h"

namespace events {

using namespace engine;

namespace {

/// The angle at which each slice, numbered from 1, stands under the pointer.
constexpr std::array<float, 6> SLICE_ANGLES{0, 60, 120, 180, 240, 300};
constexpr float FULL_TURN = 360, EXTRA_TURNS = 5, SECONDS_PER_TURN = 0.8f;

struct SpinView {
    EventFrame frame;
    Object& wheel;
    Button& spin;
    Text& spinsLeft;
};

SpinView BuildSpinView(Object& root) {
    constexpr Vec2 WHEEL_AT{-200, -40}, SPIN_AT{400, -40};
    const EventFrame frame = BuildEventFrame(root, SPIN_LOOK, {.countdown = {400, 150}, .go = {400, -200}});
    Object& body = *frame.mainLayer;
    Object& wheel = ui::Icon(body, SPIN_LOOK.icon, WHEEL_AT, 660).GetObject().Named("event_wheel");
    ui::Picture(body, SPIN_LOOK.Art("pointer"), WHEEL_AT + Vec2{0, 320});
    Button& spin = ui::TextButton(body, "wheel_spin", "wheel_spin"_tr, SPIN_AT, ui::Tone::Orange, {300, 108});
    return {frame, wheel, spin, ui::CountBadge(body, {}, SPIN_AT + Vec2{140, 40})};
}

}  // namespace

SpinEventUI::SpinEventUI(SpinEventController& event) : EventPanel(SPIN_LOOK), event(event) {}

void SpinEventUI::OnCreate() {
    const SpinView view = BuildSpinView(GetObject());
    BindFrame(view.frame);
    wheel = view.wheel;
    numberSpinLeftText = view.spinsLeft;
    view.spin.onClick.Connect(*this, [this] { OnSpin(); });
}

void SpinEventUI::OnUpdate() {
    numberSpinLeftText->Set(SPINS_LEFT.Get());
    ShowCountdown(countdown::ThreeUnits(event->SecondsLeft()));
}

void SpinEventUI::OnHide() {
    if (Close()) event->CheckNotification();
}

void SpinEventUI::OnSpin() {
    // A tap during a turn is ignored, so a second tween cannot pull at the wheel. The spin is
    // spent as the turn begins, not when it ends.
    if (isSpinning || SPINS_LEFT.Get() == 0) return;
    isSpinning = true;
    SPINS_LEFT.Add(-1);
    core::PlaySfx("spin");
    const float angle = Random().Pick(SLICE_ANGLES);
    // The target is the slice's angle less five whole turns: 60 gives -1740, reached in (60 / 360
    // + 5) * 0.8, about 4.13 seconds.
    Tweens()
        .Rotate(*wheel, angle - EXTRA_TURNS * FULL_TURN, (angle / FULL_TURN + EXTRA_TURNS) * SECONDS_PER_TURN)
        .OnComplete([this, angle] {
            // Drops the whole turns, so the next spin starts from an angle between 0 and 300.
            wheel->rotation = angle;
            isSpinning = false;
        });
}

}  // namespace events
