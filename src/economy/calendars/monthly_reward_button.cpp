#include "economy/calendars/monthly_reward_button.h"

#include "economy/calendars/login_calendar.h"
#include "economy/rewards/reward.h"
#include "engine/world.h"

namespace economy {

void MonthlyRewardButton::OnCreate() {
    view = BuildMilestoneView(GetObject(), day, contents);
    view.rewardBtn->onClick.Connect(*this, [this] { Claim(); });
    engine::GetInput().onAnyPress.Connect(*this, [this](engine::Vec2) {
        pressClosedTooltip = view.tooltip->IsActiveSelf();
        view.tooltip->SetActive(false);
    });
}

void MonthlyRewardButton::Refresh() {
    view.chest->picture = login_calendar::IsMilestoneClaimed(day) ? "economy/chest_empty" : "icons/chest";
    view.glow->SetActive(login_calendar::CanClaimMilestone(day));
}

void MonthlyRewardButton::Claim() {
    if (login_calendar::CanClaimMilestone(day)) {
        login_calendar::ClaimMilestone(day);
        ShowReward(Reward::Of(contents));
        Refresh();
    } else if (!login_calendar::IsMilestoneClaimed(day)) {
        view.tooltip->SetActive(!pressClosedTooltip);
    }
}

}  // namespace economy
