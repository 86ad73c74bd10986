#pragma once

#include "events/dice/dice_view.h"

namespace events {

/// Offers the rewards for completed boards, one after another.
class DiceEventSpecialRewardsUI : public engine::Component {
public:
    explicit DiceEventSpecialRewardsUI(SpecialRewardsView view) : view(std::move(view)) {}

    void Init();
    void OnCollectSpecialRewards();

private:
    void OnCreate() override;

    /// The first that has not been received; null when all have.
    const DiceEventSpecialReward* Offered() const;

    SpecialRewardsView view;
    std::vector<DiceEventSpecialReward> specialRewards = DiceEventSpecialReward::LoadAll();
    engine::Tween pulse;
};

}  // namespace events
