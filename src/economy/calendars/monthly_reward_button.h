#pragma once

#include "economy/calendars/calendar_views.h"

namespace economy {

/// One chest on the milestone track. Until it is due, a tap shows what it holds.
class MonthlyRewardButton : public engine::Component {
public:
    MonthlyRewardButton(int day, std::vector<core::CookingReward> contents) : day(day), contents(std::move(contents)) {}

    /// Shows it as the track stands now.
    void SetCanClaim();
    void SetOpened(bool opened);
    void Claim();

private:
    void OnCreate() override;

    const int day;
    const std::vector<core::CookingReward> contents;
    MilestoneView view;
    /// Any press hides the tooltip, so the tap that closes it must not open it again.
    bool pressClosedTooltip = false;
};

}  // namespace economy
