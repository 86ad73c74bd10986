#pragma once

#include "economy/rewards/reward.h"
#include "events/common/event_views.h"

/// The parts of the spin event's board. No rule places, awards or collects them yet.
namespace events {

/// A cell that shows the icon of the reward it holds.
class SpinEventCell : public engine::Component {
public:
    void Init(int id, int amount);
    core::ItemsPack Reward() const { return reward; }

private:
    core::ItemsPack reward;
    Ref<engine::Image> icon;
};

/// A running total of one reward.
class SpinEventReward : public engine::Component {
public:
    void Init(int id, int amount);

private:
    void OnCreate() override;

    PrizeView view;
};

/// One of the items whose set earns a final reward.
struct SpinEventSpecialItem {
    int id = 0;

    bool IsCollected() const;
    void SetCollected(bool collected) const;
};

struct FinalSpecialRewards {
    economy::Reward goods;
    std::vector<SpinEventSpecialItem> items;

    void ShowRewardPanel() const { economy::ShowReward(goods); }
};

}  // namespace events
