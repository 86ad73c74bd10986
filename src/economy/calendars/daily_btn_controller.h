#pragma once

#include "economy/calendars/calendar_views.h"

namespace economy {

/// One day of the seven-day calendar.
class DailyBtnController : public engine::Component {
public:
    /// `date` is 1 to 7, and `onCloseCallback` runs after its claim.
    DailyBtnController(int date, core::CookingReward reward, DayCard card, engine::Action onCloseCallback)
        : date(date), reward(reward), card(std::move(card)), onCloseCallback(std::move(onCloseCallback)) {}

    /// Shows the day as it stands now. Only then may it become claimable: a day that read "Tomorrow" when the
    /// calendar opened waits for the next opening.
    void Init();
    bool CanClaim() const;
    /// Claims it, if it is due.
    void OnClick();

private:
    void OnCreate() override;

    const int date;
    const core::CookingReward reward;
    const DayCard card;
    const engine::Action onCloseCallback;
    bool canClamed = false;
};

}  // namespace economy
