#pragma once

#include "pexa_sdk/ads/ad_hub.h"
#include "pexa_sdk/services/ranking_events.h"

/// Components that call every service of the SDK with fixed data, and write what comes back to the log.
namespace sample {

/// Runs its script once the client has logged in. Escape sends a score, Backspace looks up the running events, and
/// Return claims the finished ones.
class PexaSample : public engine::Component {
private:
    using Claim = void (*)(const std::string&, engine::Action, engine::Action);

    void OnStart() override;
    engine::Sequence RunScript();
    void ClaimTwice(const std::vector<Pexa::EventFinishedData>& events, Claim claim);

    int score = 700;
};

/// Once the client has logged in, S starts a task, C reports that it can be done, and E ends it.
class PexaDurationSample : public engine::Component {
private:
    void OnCreate() override;
    void OnStart() override;
    engine::Sequence ListenOnceLoggedIn();
    void OnAppPause(bool paused) override;
};

/// Logs the events of the house-ad player, which must be in the scene when this starts.
class PexaAdsEventController : public engine::Component {
private:
    void OnStart() override;
};

/// Writes a record and a free-form map as JSON.
class JsonController : public engine::Component {
private:
    void OnStart() override;
};

/// The shape of a mediation provider for the ad hub, with nothing behind it.
class EmptyAdAdapter : public engine::Component, public Pexa::PexaAdAdapter {
public:
    bool IsVideoRewardAdsReady() override { return false; }
    void LoadRewardedVideo() override {}
    void ShowVideoAds(engine::Action, engine::Action) override {}
    bool IsInterstitialAdsReady() override { return false; }
    void LoadInterstitial() override {}
    void ShowInterstitial() override {}
};

class SampleIronSourceAdsController : public EmptyAdAdapter {};
class SampleMAXAdsController : public EmptyAdAdapter {};

}  // namespace sample
