#pragma once

#include "core/ui_view.h"
#include "economy/calendars/daily_btn_controller.h"
#include "economy/calendars/monthly_reward_button.h"

namespace economy {

/// The daily-reward window: seven days of gifts under the thirty-day milestone track.
class DailyRewardController : public core::UIView {
public:
    static bool IsUnlocked();
    /// Whether it has yet to be opened today, which is when the home screen opens it unasked.
    static bool CanClaimReward();
    /// Over the home screen.
    static DailyRewardController& Spawn();

    /// Claims the day that is due, if one is.
    void Claim();
    void OnHide() override;

private:
    void OnCreate() override;
    void AddDays(const std::vector<core::CookingReward>& configured);
    void AddMilestones();
    void Refresh();
    void SetDailyBtns();
    void SetMonthlyProgress();

    DailyRewardView view;
    std::vector<engine::Ref<DailyBtnController>> dailyRewardButtons;
    std::vector<engine::Ref<MonthlyRewardButton>> monthlyRewardButtons;
};

/// The side menu's way to the daily-reward window. Its dot shows while a day can be claimed.
class DailyRewardButton : public engine::Component {
private:
    void OnCreate() override;
    void OnStart() override;

    engine::Ref<engine::Object> button, alert;
};

}  // namespace economy
