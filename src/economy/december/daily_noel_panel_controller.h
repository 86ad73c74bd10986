#pragma once

#include "economy/december/daily_noel_element.h"
#include "ui/panel.h"

namespace economy {

/// The December calendar's window: one gift for each day of the month.
class DailyNoelPanelController : public ui::Panel {
public:
    /// Shows the days as they stand now, and scrolls to today.
    void OnResetList();
    void OnHide();

    engine::Object& OfferSlot() const { return *view.offerSlot; }

private:
    void OnCreate() override;
    void OnUpdate() override;

    void ShowTutorial();

    DecemberView view;
    std::vector<engine::Ref<DailyNoelElement>> dailyNoelElements;
    /// The day of the month that the cells show.
    int today = 0;
};

}  // namespace economy
