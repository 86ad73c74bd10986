#pragma once

#include "economy/december/december_view.h"

namespace economy {

/// One day of the December calendar. Today's gift is free, yesterday's costs a video, and older ones are lost.
class DailyNoelElement : public engine::Component {
public:
    /// `date` is the day of the month, and `reset` runs after a claim.
    DailyNoelElement(int date, core::CookingReward reward, DecemberCell cell, engine::Action reset)
        : date(date), reward(reward), cell(std::move(cell)), reset(std::move(reset)) {}

    static bool IsClaimed(int date);

    /// Shows it as it stands on that day of the month.
    void Init(int dayOfMonth);
    void OnCLaim();
    void OnCLaimReward();

private:
    void OnCreate() override;
    void Pay();
    std::string CoverPicture() const;

    const int date;
    const core::CookingReward reward;
    const DecemberCell cell;
    const engine::Action reset;
    int today = 0;
};

}  // namespace economy
