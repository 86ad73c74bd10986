#pragma once

#include <deque>

#include "engine/world.h"
#include "services/cross_promotion/campaign_records.h"

namespace platform {
struct HttpResponse;
}

namespace services {

/// A provider of ads.
class IAdsInterface {
public:
    virtual ~IAdsInterface() = default;

    virtual bool IsVideoRewardAdsReady() const = 0;
    virtual void LoadRewardedVideo() = 0;
    virtual void ShowVideoAds(engine::Action onUserEarnedReward, engine::Action onAdClosed) = 0;
    virtual bool IsInterstitialAdsReady() const = 0;
    virtual void LoadInterstitial() = 0;
    virtual void ShowInterstitial(engine::Action onAdClosed) = 0;
};

/// Promotes the maker's other games. It works once it is placed in a scene: it fetches the campaigns, downloads
/// their creatives one at a time, and shows them. With nothing to show, no callback runs.
class TovoAdsController : public engine::Component, public engine::Single<TovoAdsController>, public IAdsInterface {
public:
    static constexpr const char* CACHE_FILE = "ads_inhouse_data.dat";

    /// Offline, one video may still be shown.
    bool IsVideoRewardAdsReady() const override;
    void ShowVideoAds(engine::Action onUserEarnedReward, engine::Action onAdClosed) override;
    bool IsInterstitialAdsReady() const override;
    void ShowInterstitial(engine::Action onAdClosed) override;
    // This provider loads by itself, so these two throw.
    void LoadRewardedVideo() override;
    void LoadInterstitial() override;

    /// The available ones, each with its campaign's link and id.
    std::vector<AdsElement> GetAdsElementWithType(const std::string& type) const;
    void UpdateAdsCampaign(const AdsElement& element, AdsCampaignStatus::Act act);

private:
    void OnStart() override;
    void RequestCampaigns();
    void OnCampaigns(const platform::HttpResponse& answer);
    void DownloadNext();
    std::vector<AdsElement> ElementsOf(const char* landscapeType, const char* portraitType) const;

    AdsCampaignCollection campaigns;
    std::deque<AdsElement> downloads;
    bool canShowRewardOffline = true;
};

}  // namespace services
