#pragma once

#include "pexa_sdk/ads/creative_view.h"
#include "pexa_sdk/ads/pexa_ads.h"

namespace Pexa {

/// A house ad on the whole screen. Every tap opens its link, but only the first is reported.
class HouseAdView : public CreativeView {
public:
    explicit HouseAdView(PexaAdsData adsData);

    void OnClickAds() override;

protected:
    Bytes File() const { return HOUSE_AD_FOLDER.Read(adsData.fileName); }
    void ForgetFile() const { HOUSE_AD_FOLDER.Forget(adsData.fileName); }
    /// False when it was closed already.
    bool Close();

private:
    PexaAdsData adsData;
    bool isClickReported = false;
};

/// A picture that can be closed after five seconds.
class PexaInterstitialAds : public HouseAdView {
public:
    using HouseAdView::HouseAdView;

    static void Spawn(const PexaAdsData& adsData);
    void OnClickClose() override { Close(); }

private:
    void OnStart() override;
};

/// A video whose close pays once its countdown has run out.
class PexaVideoAds : public HouseAdView {
public:
    PexaVideoAds(PexaAdsData adsData, engine::Action onCloseAndReward, engine::Action onClose)
        : HouseAdView(std::move(adsData)), onCloseAndReward(std::move(onCloseAndReward)), onClose(std::move(onClose)) {}

    static void Spawn(const PexaAdsData& adsData, engine::Action onCloseAndReward, engine::Action onClose);
    void OnClickClose() override;

private:
    void OnStart() override { PlayVideo(File()); }

    engine::Action onCloseAndReward, onClose;
};

/// Shows the campaign's icon after a delay, or hides its object when there is none. Only its first tap acts.
class PexaAdsIcon : public engine::Component {
public:
    explicit PexaAdsIcon(float delay = 10) : delay(delay) {}

    void OnClickAds();

private:
    void OnStart() override;
    void Show();

    float delay;
    std::optional<PexaAdsData> adsData;
    bool isClickReported = false;
};

}  // namespace Pexa
