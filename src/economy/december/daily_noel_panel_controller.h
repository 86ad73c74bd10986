#pragma once

#include "economy/december/december_view.h"
#include "ui/panel.h"

namespace economy {

/// The December calendar's window: one gift for each day of the month. Today's is free, yesterday's costs a video,
/// and older ones are lost.
class DailyNoelPanelController : public ui::Panel {
public:
    static bool IsClaimed(int day);

    /// Shows the days as they stand now, and scrolls to today.
    void OnResetList();
    void OnHide();

    engine::Object& OfferSlot() const { return *view.offerSlot; }

private:
    void OnCreate() override;
    void OnUpdate() override;

    void ShowDay(int day) const;
    void OnTapDay(int day);
    void Pay(int day);
    void ShowTutorial();

    DecemberView view;
    std::vector<core::CookingReward> daillyRewardNoel;
    std::vector<DecemberCell> dailyNoelElements;
    /// The day of the month that the cells show.
    int today = 0;
};

}  // namespace economy
