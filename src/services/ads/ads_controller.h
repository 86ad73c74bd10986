#pragma once

#include <array>
#include <string>

#include "core/collaborators.h"
#include "core/config/feature_switches.h"
#include "core/service.h"
#include "pexa_sdk/ads/ads_data.h"

namespace platform {
enum class AdType;
}

namespace services {

/// One way to earn something by watching a video.
struct RewardedOffer {
    std::string quota;      ///< the rule that limits it ("x2Win"); empty when it is not counted
    std::string placement;  ///< where analytics say it was shown ("win_panel")
    std::string clickName;  ///< the source of its click event ("Win_Event"); empty when it sends none
};

/// What has just happened when an interstitial is asked for.
enum class InterstitialTrigger { Pause, Win, Loss };

/// The ad policy: which video offers and interstitials the player may see, and how often. The rules come from the
/// player's segment, the counts are kept in "ads_data.dat", and the mediation adapter does the showing.
class AdsController : public core::Service<AdsController, core::LaterCopy::DestroysItself>, public core::AdPolicy {
public:
    /// Adopts the rules of the player's segment.
    void InitAds() override;

    /// Whether videos are unlocked and the quota allows one more.
    bool CanOffer(const std::string& quota);
    /// The same, and on true the offer is logged as shown.
    bool PresentOffer(const std::string& quota);
    /// The tap on an offer: shows the video and logs the click. If it is watched to the end, the view is logged and
    /// counted and `grant` runs; `closed` follows either way. Neither runs once `owner` is gone, nor with no video
    /// ready.
    void WatchOffer(const engine::Entity& owner, const RewardedOffer& offer, engine::Action grant,
                    engine::Action closed = {});

    bool CanShowAds(const std::string& adsName);
    /// Counts a show at once; the file follows the save that the caller's reward asks for.
    void OnWatchAdsCompleted(const std::string& adsName);
    void ResetAdsCount(const std::string& adsName);
    /// Whole minutes until the cooldown ends, at least 1.
    int GetAdsCooldown(const std::string& adsName);
    core::AdsSetting GetAdsSettingByName(const std::string& name) const;

    /// Whether the player has come far enough for video offers; the ad network is not asked.
    bool IsRewardVideoAdsReady() const;
    bool IsRewardAdsLoaded() const;
    /// With no video ready, nothing happens. The callbacks outlive the caller: pass them through `Guarded`.
    void ShowVideoReward(engine::Action onUserEarnedReward, engine::Action onAdClosed, const std::string& namePlace);

    /// Each call counts as one occurrence of the trigger.
    bool CanShowIntersAds(int chap, int level, InterstitialTrigger trigger);
    /// With none ready, the callback runs at once.
    void ShowInterstitial(engine::Action onIntersAdsClosed, const std::string& namePlace);
    /// Restarts the interval before the next interstitial.
    void ResetTimeStamp();

    /// The placement of the last show of either kind.
    const std::string& PlacementAds() const { return placementAds; }

private:
    void OnRegister() override;
    bool IsDue(InterstitialTrigger trigger);
    int& Skipped(InterstitialTrigger trigger) { return skipCounts.at(int(trigger)); }
    void NoteShow(platform::AdType type, const std::string& namePlace);
    /// Writes the counts' file, and again after the next save for as long as that fails.
    void WriteCounts();

    Pexa::AdsDataCollection adsDataCollection{Pexa::AdsDataCollection::Match::Last};
    core::AdsFullCondition adsFullCondition;
    std::array<int, 3> skipCounts{};
    double timeStamp = -1000;  ///< the game time of the last show; long ago at first
    std::string placementAds;
};

}  // namespace services
