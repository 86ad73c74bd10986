#pragma once

#include <optional>
#include <string>

#include "engine/signal.h"

namespace platform {

/// One paid impression.
struct AdImpression {
    /// The instance names of the two ad units, as they are spelled at the mediation.
    static constexpr const char* INTERSTITIAL = "INTER";
    static constexpr const char* REWARDED = "REWARED";

    std::optional<double> revenue;  ///< US dollars
    std::string adNetwork;
    std::string adUnit;
    std::string instanceName;
    std::string country;
    std::string precision;
};

/// The ad-mediation SDK. Its events come on the main thread, never inside the call that caused them.
class AdMediation {
public:
    struct RewardedEvents {
        engine::Signal<> available, unavailable, opened, clicked, rewarded, closed;
        engine::Signal<const std::string&> showFailed;
    };
    struct InterstitialEvents {
        engine::Signal<> ready, opened, showSucceeded, clicked, closed;
        engine::Signal<const std::string&> loadFailed, showFailed;
    };

    virtual ~AdMediation() = default;

    virtual void SetConsent(bool consent) = 0;
    virtual void SetMetaData(const std::string& key, const std::string& value) = 0;
    virtual void TrackNetworkState(bool track) = 0;
    virtual void Initialise(const std::string& appKey) = 0;
    virtual void OnApplicationPause(bool paused) = 0;

    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo() = 0;
    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial() = 0;

    RewardedEvents rewardedVideo;
    InterstitialEvents interstitial;
    engine::Signal<const AdImpression&> onImpression;
};

AdMediation& GetAdMediation();

}  // namespace platform
