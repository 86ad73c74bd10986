#pragma once

#include "economy/ads/video_views.h"
#include "ui/panel.h"

namespace economy {

/// The video reward track: each video pays the next of five rewards and starts a cooldown. Four series follow one
/// another, and each day begins with the first. The panel closes after one video.
class AdsRewardController : public ui::Panel {
public:
    void OnClickClaim();
    void OnClose();

private:
    void OnCreate() override;
    void OnUpdate() override;

    void LoadProgress();
    void OnCloseAds();
    void PayNextReward();

    AdsRewardView view;
    std::vector<core::CookingReward> cookingRewards;
    int adsRewardProgress = 0;
    int receivedAdsProgress = 0;
    bool isWatchedAds = false;
};

}  // namespace economy
