#pragma once

#include "events/common/event_views.h"
#include "events/common/pref_counter.h"
#include "events/common/timed_window.h"

namespace events {

inline constexpr PrefCounter SPINS_LEFT{"SpinEventNumberSpin", 3};

/// The button of the spin event, which stands outside the rotation. No configuration opens its window yet.
class SpinEventController : public engine::Component {
public:
    SpinEventController();

    /// Shows the button with its countdown while the player's run lasts, and hides it otherwise.
    void Init();
    void CheckNotification();
    void OnOpenSpinEventUI();
    double SecondsLeft() const { return window.SecondsLeft(); }

private:
    void OnCreate() override;
    void OnStart() override { Init(); }

    engine::Sequence IECountDown();

    TimedWindow window;
    EventButtonView view;
    engine::SequenceHandle countDown;
};

}  // namespace events
