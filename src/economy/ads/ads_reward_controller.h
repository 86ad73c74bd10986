#pragma once

#include "economy/ads/video_views.h"
#include "ui/panel.h"

namespace economy {

/// One step of the video reward track.
class AdsRewardBtnController {
public:
    explicit AdsRewardBtnController(core::CookingReward entry) : entry(entry) {}

    /// Pays it through the reward popup.
    void GetReward() const;

private:
    core::CookingReward entry;
};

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
