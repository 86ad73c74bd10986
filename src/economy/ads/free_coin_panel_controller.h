#pragma once

#include "core/ui_view.h"
#include "economy/ads/video_views.h"

namespace economy {

/// Offers gold for a video. The amount stays a surprise until the reward popup shows it.
class FreeCoinPanelController : public core::UIView {
public:
    /// Opens with a random amount for a player who cannot afford any upgrade of the current restaurant, or who has just
    /// turned down paying for one with rubies; says whether it did.
    static bool TryOffer(engine::Object& parent);
    static FreeCoinPanelController& Spawn(engine::Object& parent, int rewardAmount);

    void OnClickClaim();
    void OnHide() override { Close(); }

private:
    void Init(int rewardAmount);

    FreeCoinView view;
    int rewardGoldAmount = 0;
};

}  // namespace economy
