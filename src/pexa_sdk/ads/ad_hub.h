#pragma once

#include "engine/world.h"
#include "pexa_sdk/ads/ads_data.h"

namespace Pexa {

/// One provider of ads.
class PexaAdAdapter {
public:
    virtual ~PexaAdAdapter() = default;

    virtual bool IsVideoRewardAdsReady() = 0;
    virtual void LoadRewardedVideo() = 0;
    virtual void ShowVideoAds(engine::Action onUserEarnedReward, engine::Action onAdClosed) = 0;
    virtual bool IsInterstitialAdsReady() = 0;
    virtual void LoadInterstitial() = 0;
    virtual void ShowInterstitial() = 0;
};

/// Shows ads through the first of its children's adapters that has one ready, and counts them by placement, on the
/// UTC clock. It rewrites "ads_data.dat" with its own records, so it must not share a data folder with another user
/// of that file.
class BaseAdsController : public engine::Component {
public:
    void InitAds(const std::vector<AdsSetting>& adsSettings);
    AdsSetting GetAdsSettingByName(const std::string& name) const {
        return adsDataItemCollection.GetAdsSettingByName(name);
    }

    virtual bool CanShowAds(const std::string& adsName);
    virtual void OnWatchAdsCompleted(const std::string& adsName);
    void ResetAdsCount(const std::string& adsName) { adsDataItemCollection.GetAdsDataByName(adsName).adsCount = 0; }
    int GetAdsCooldown(const std::string& adsName);
    int GetAdsCooldownSecond(const std::string& adsName);

    virtual bool IsRewardVideoAdsReady();
    virtual bool IsInterstitialReady();
    /// With nothing ready, these two do nothing and run no callback.
    virtual void ShowVideoAds(engine::Action onUserEarnedReward, engine::Action onAdClosed);
    /// The callback runs as the show starts.
    virtual void ShowInterstitial(engine::Action OnShowCompleted);

protected:
    BaseAdsController() = default;

    void OnStart() override;

private:
    PexaAdAdapter* FirstThat(bool (PexaAdAdapter::*isReady)()) const;

    AdsDataCollection adsDataItemCollection{AdsDataCollection::Match::First};
    std::vector<engine::Ref<PexaAdAdapter>> adsController;
};

/// A hub with the two placements "interstitial" and "video".
class CustomAdsController : public BaseAdsController, public engine::Single<CustomAdsController> {
public:
    bool IsRewardVideoAdsReady() override;
    bool IsInterstitialReady() override;

    using BaseAdsController::ShowInterstitial;
    using BaseAdsController::ShowVideoAds;
    void ShowInterstitial();
    void ShowVideoAds();

private:
    void OnStart() override;
};

}  // namespace Pexa
