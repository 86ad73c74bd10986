#pragma once

#include "core/service.h"
#include "platform/ad_mediation.h"

namespace services {

/// The adapter of the ad-mediation SDK. It starts the SDK once a run, keeps an interstitial loaded, holds the music
/// during a show, and reports each paid impression to the four sinks that count revenue.
class IronsourceAdsController : public core::Service<IronsourceAdsController, core::LaterCopy::DestroysItself> {
public:
    /// Starts the SDK a moment later, unless that has been done. For the consent flows.
    void Init();

    bool IsRewardedVideoAdReady() const;
    bool IsInterstialAdReady() const;
    void OnShowRewardedVideoAd(engine::Action earned, engine::Action closed);
    void OnShowInterstialAd(engine::Action closed);

private:
    void OnAppPause(bool paused) override;
    engine::Sequence IEInitIronSource();
    void SetAdsTrackingAndInitIronsource();
    void ListenToRewardedVideo();
    void ListenToInterstitial();
    void InterstitialOnAdClosedEvent();
    void OnRewarded();
    void LoadInterstitialUnlessReady();
    void ImpressionSuccessEvent(const platform::AdImpression& impression);
    void EventBrisa(const platform::AdImpression& impression);

    bool hasInitIronsource = false;
    engine::Action onUserEarnedReward, onAdClosed, onIntersAdsClose;
};

}  // namespace services
