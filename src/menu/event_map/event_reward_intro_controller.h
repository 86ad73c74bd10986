#pragma once

#include "core/ui_view.h"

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

    void OnClickPlay();
    void OnClickClose();
    void OnHide() override { OnClickClose(); }

private:
    void Init(const EventPreview& preview, int chapter);
    void StartCountDownTimeEvent(engine::Object& stage, double eventTime);

    int eventId = 0;
};

}  // namespace menu
