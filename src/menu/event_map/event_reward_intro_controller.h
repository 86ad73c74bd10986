#pragma once

#include "core/ui_view.h"
#include "engine/graphics.h"

namespace menu {

struct EventPreview {
    int gold = 0;
    int ruby = 0;
    int energyMinutes = 0;
    int items = 0;
};

/// Shows what an event's next box holds. For the barbecue it also counts down the player's time in the event.
class EventRewardIntroController : public core::UIView {
public:
    static void Spawn(const EventPreview& preview, int eventId, engine::Object& parent);
    /// "01d01h01m", or "01h01m01s" on the last day.
    static std::string CountdownText(double seconds);

    void OnClickPlay();
    void OnClickClose();
    void OnHide() override { OnClickClose(); }

private:
    void Init(const EventPreview& preview, int chapter);
    void StartCountDownTimeEvent();

    int eventId = 0;
    engine::Ref<engine::Text> countDownText;
    double eventTime = 0;
};

}  // namespace menu
