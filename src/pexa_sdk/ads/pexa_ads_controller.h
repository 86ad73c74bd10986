#pragma once

#include "engine/signal.h"
#include "pexa_sdk/ads/ad_hub.h"
#include "pexa_sdk/ads/pexa_ads.h"

namespace Pexa {

/// Plays the backend's house ads. After every login and every show it asks for the current campaign, and downloads
/// the creatives that the device lacks.
class PexaAdsController : public engine::Component, public engine::Single<PexaAdsController>, public PexaAdAdapter {
public:
    using OpenAction = std::function<void(const PexaAdsData&)>;

    static constexpr const char* CACHE_FILE = "pexa_ads_inhouse.dat";

    engine::Signal<const PexaAdsData&> OnAdClickEvent, OnAdOpenedEvent, OnAdCloseEvent;
    engine::Signal<const PexaAdsData&, const std::string&> OnAdOpenFailEvent;
    engine::Signal<const std::string&> OnAdLoadFailEvent;

    /// Reads the cache, then asks for a campaign.
    void LoadAds();
    PexaAdsStore::Found GetAdsData(PexaAdsType type) const { return adsStore.GetAdsData(type); }

    /// The show is reported even when opening it fails.
    void ShowAd(const PexaAdsStore::Found& adsData, const OpenAction& onOpenAd);
    void ShowAd(PexaAdsType type, const OpenAction& onOpenAd);
    void OnShowIconAd(const OpenAction& onOpenAd) { ShowAd(PexaAdsType::Icon, onOpenAd); }
    void OnShowBannderAd(const OpenAction& onOpenAd) { ShowAd(PexaAdsType::Banner, onOpenAd); }
    void OnShowSquareAd(const OpenAction& onOpenAd) { ShowAd(PexaAdsType::Square, onOpenAd); }
    // These two take the creative that suits the screen's shape, and no other.
    void OnShowInterstitialAd(const OpenAction& onOpenAd);
    void OnShowVideoAd(const OpenAction& onOpenAd);

    void OnClickAd(const PexaAdsData& adsData);
    void OnCLoseAd(const PexaAdsData& adsData) { OnAdCloseEvent(adsData); }

    bool IsVideoRewardAdsReady() override;
    void LoadRewardedVideo() override {}
    /// Closing the video runs exactly one of the two callbacks.
    void ShowVideoAds(engine::Action onUserEarnedReward, engine::Action onAdClosed) override;
    bool IsInterstitialAdsReady() override;
    void LoadInterstitial() override {}
    void ShowInterstitial() override;

private:
    void OnStart() override;
    void LoadPexaAdsData();
    void SavePexaAdsData();
    void RequestAds();
    void Download(const Campaign& campaign, const AdsItem& item);

    PexaAdsStore adsStore;
    bool isCacheRead = false;  ///< whether the cache file gave a store when it was last loaded, or was written since
    int downloadsUnderWay = 0;
};

}  // namespace Pexa
