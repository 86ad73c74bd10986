#pragma once

#include "events/common/event_panel.h"

namespace events {

class SpinEventController;

inline constexpr EventLook SPIN_LOOK{
    "wheel", "events/wheel/wheel", ui::Tone::Red, {"icons/ticket", "events/wheel/wheel", "icons/clock"}};

/// The spin event's screen. It spends a spin and turns the wheel; what the slices win has not been decided.
class SpinEventUI : public EventPanel {
public:
    explicit SpinEventUI(SpinEventController& event);

    void OnHide() override;
    void OnSpin();

private:
    void OnCreate() override;
    void OnUpdate() override;

    engine::Ref<SpinEventController> event;
    engine::Ref<engine::Object> wheel;
    engine::Ref<engine::Text> numberSpinLeftText;
    bool isSpinning = false;
};

}  // namespace events
