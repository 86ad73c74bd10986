/*
 * Runs one milestone chest: a tap claims it when the track has reached its day, toggles the
 * tooltip before that, and does nothing once it is claimed.
 */
#include "economy/calendars/monthly_reward_button.h"

#include "economy/calendars/login_calendar.h"
#include "economy/rewards/reward.h"
#include "engine/world.h"

namespace economy {

void MonthlyRewardButton::OnCreate() {
    view = BuildMilestoneView(GetObject(), day, contents);
    view.rewardBtn->onClick.Connect(*this, [this] { Claim(); });
    engine::GetInput().onAnyPress.Connect(*this, [this](engine::Vec2) {
        // Must be read before the tooltip is hidden, as Claim uses it to tell a closing tap from
        // an opening one.
        pressClosedTooltip = view.tooltip->IsActiveSelf();
        view.tooltip->SetActive(false);
    });
}

void MonthlyRewardButton::SetCanClaim() {
    SetOpened(login_calendar::IsMilestoneClaimed(day));
    view.glow->SetActive(login_calendar::CanClaimMilestone(day));
}

void MonthlyRewardButton::SetOpened(bool opened) {
    view.chest->picture = opened ? "economy/chest_empty" : "icons/chest";
}

void MonthlyRewardButton::Claim() {
    if (login_calendar::CanClaimMilestone(day)) {
        // Stored before the reward is shown, so another tap can't pay twice.
        login_calendar::ClaimMilestone(day);
        ShowReward(Reward::Of(contents));
        SetCanClaim();
    } else if (!login_calendar::IsMilestoneClaimed(day)) {
        view.tooltip->SetActive(!pressClosedTooltip);
    }
}

}  // namespace economy
