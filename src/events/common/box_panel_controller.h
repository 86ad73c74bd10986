#pragma once

#include "events/common/box_bar_view.h"
#include "events/common/box_event_controller.h"

namespace events {

/// The panel of an event with reward boxes. When one is due it fills the bar, opens the box, closes and has the event
/// pay; leaving before then keeps the box due.
class BoxPanelController : public EventPanel {
public:
    void OnHide() override;

    void BTN_Click_Tooltips(int box);
    void BTN_Click_CloseToolTips();

protected:
    /// The bar stands at the count for `fillDelay` seconds after a box turns out due, before it fills up to it.
    BoxPanelController(BoxEventController& event, const EventLook& look, float fillDelay)
        : EventPanel(look), event(event), fillDelay(fillDelay) {}

    BoxEventController& Event() const { return *event; }
    /// Lays the boxes out on a bar that is full at `fullCount`.
    void BindBar(const BoxBarView& built, int fullCount);
    const BoxBarView& Bar() const { return bar; }
    void CheckBoxes();
    /// Closes the panel once the personal end has passed.
    void CountDown(std::string (*format)(double));
    void Pay();

    virtual std::string RubyText(const core::RewardBoxData& box) const = 0;
    /// Whether the counter is so far on that the bar plays its last stretch.
    virtual bool IsOnLastStretch() const = 0;
    /// The bar has reached the box, which opens a few seconds from now.
    virtual void OnClaimBegins() {}
    /// The box has opened.
    virtual void OnClaimEnds() { Pay(); }

private:
    engine::Sequence IEFill(int box);
    engine::Sequence BTN_Claim_Reward(int box);

    engine::Ref<BoxEventController> event;
    BoxBarView bar;
    float maxCount = 1;
    float fillDelay;
};

}  // namespace events
