#pragma once

#include "core/ui_view.h"
#include "economy/rewards/reward.h"
#include "economy/rewards/reward_panel_view.h"
#include "engine/world.h"

namespace economy {

/// The home screen's one reward popup. It grants when it opens, shows a card for each thing granted, may offer all of
/// it once more for a video, and flies the goods to the HUD when claimed. Most callers go through `ShowReward`;
/// `TryInstance` is null outside the home screen.
class RewardPanelController : public core::UIView, public engine::Single<RewardPanelController> {
public:
    /// An opening that is still unclaimed is claimed first.
    void Init(const Reward& reward, RewardOptions options = {});

    /// Once for each opening. A `multiple` of 1 or more grants the goods again, that many times.
    void OnClickClaim(int multiple = 0);
    void OnClickWatchAds();
    void OnHide() override { OnClickClaim(); }

    /// These add amount x multiple, reported if the last opening was. None saves.
    void IncreaseGold(int gold, int multiple);
    void IncreaseRuby(int ruby, int multiple);
    void IncreaseEnergy(int minutes, int multiple);
    void InCreaseItem(int itemId, int quantity, int multiple);
    /// These add minutes x the multiple of the opening, and are never reported.
    void IncreaseAntiOvercook(int minutes);
    void IncreaseInstantCook(int minutes);
    void IncreaseAutoServed(int minutes);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void Increase(int id, int amount);
    void LayOutCards();
    void OnEarnReward(int openingWatched);
    void FlyGoods();

    RewardPanelView view;
    engine::Ref<engine::Object> shopIcon;
    RewardOptions options{.logEvent = false};
    std::vector<core::ItemsPack> cards;
    /// Counts the openings, so that a video never doubles a later reward than the one it was watched for.
    int opening = 0;
    bool canClaimReward = false;
};

}  // namespace economy
