#pragma once

#include "platform/ad_mediation.h"
#include "platform/consent.h"
#include "platform/local/journal.h"
#include "platform/local/stand_in.h"

namespace platform {

/// Shows a placeholder where an ad would be. The setting "stand_in_ads" makes it fail.
class LocalAdMediation : public AdMediation, public StandIn {
public:
    /// Covers the screen until the player leaves, then says whether it was watched to the end.
    using Presenter = std::function<void(bool isRewarded, std::function<void(bool finished)> onLeft)>;

    void SetConsent(bool consent) override;
    void SetMetaData(const std::string& key, const std::string& value) override;
    void TrackNetworkState(bool) override {}
    void Initialise(const std::string& appKey) override;
    void OnApplicationPause(bool) override {}

    bool IsRewardedVideoAvailable() const override { return HasFill() && !isShowing; }
    void ShowRewardedVideo() override;
    void LoadInterstitial() override;
    bool IsInterstitialReady() const override { return HasFill() && isInterstitialLoaded && !isShowing; }
    void ShowInterstitial() override;

    /// Without one, every show fails.
    Presenter presenter;
    Journal journal{"local/ads.jsonl"};

private:
    bool HasFill() const;
    template <class Events>
    void Show(Events& events, bool isReady, const AdImpression& impression);

    bool isStarted = false;
    bool isInterstitialLoaded = false;
    bool isShowing = false;
};

/// Answers as the setting "stand_in_consent" says; by default, that no form is needed and ads are allowed.
class LocalConsent : public Consent, public StandIn {
public:
    using Presenter = std::function<void(std::function<void(bool agreed)> onAnswered)>;

    void Update(const RequestParameters& parameters, Callback onUpdated) override;
    void LoadAndShowFormIfRequired(Callback onDismissed) override;
    bool CanRequestAds() const override { return allowsAds; }

    Presenter presenter;

private:
    bool allowsAds = false;
};

}  // namespace platform
