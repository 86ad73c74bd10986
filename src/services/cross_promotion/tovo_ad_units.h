#pragma once

#include "pexa_sdk/ads/creative_view.h"
#include "services/cross_promotion/campaign_records.h"

namespace services {

/// The link of a shown creative. However often it is tapped, one report goes out when the player comes back.
class PromotedLink {
public:
    explicit PromotedLink(AdsElement adsData = {}) : adsData(std::move(adsData)) {}

    void Open();
    void OnAppPause(bool paused);
    std::optional<std::string> File() const { return PROMOTION_FOLDER.Read(adsData.name); }
    void ForgetFile() const { PROMOTION_FOLDER.Forget(adsData.name); }

private:
    AdsElement adsData;
    bool shouldUpdateAdsStatus = false;
};

/// A promotion on the whole screen.
class TovoAdView : public Pexa::CreativeView {
public:
    void OnClickAds() override { link.Open(); }

protected:
    TovoAdView(const AdsElement& adsData, engine::Action onClose);

    Bytes File() const { return link.File(); }
    void ForgetFile() const { link.ForgetFile(); }
    /// Runs `first`, then the close callback. False when the view was closed already.
    bool Close(const engine::Action& first = {});

private:
    void OnAppPause(bool paused) override { link.OnAppPause(paused); }

    PromotedLink link;
    engine::Action onClose;
};

/// A picture that can be closed at once.
class TovoInterstitialAds : public TovoAdView {
public:
    TovoInterstitialAds(const AdsElement& adsData, engine::Action onClose) : TovoAdView(adsData, std::move(onClose)) {}

    void OnClickClose() override { Close(); }

private:
    void OnCreate() override;
};

/// A video that stops the game's time and pays when it is closed after its countdown.
class TovoVideoAds : public TovoAdView {
public:
    TovoVideoAds(const AdsElement& adsData, engine::Action onCloseAndReward, engine::Action onClose)
        : TovoAdView(adsData, std::move(onClose)), onCloseAndReward(std::move(onCloseAndReward)) {}

    void OnClickClose() override;

private:
    void OnCreate() override;

    engine::Action onCloseAndReward;
};

/// A small framed icon of one of the campaigns, which stays hidden for new players and when there is none.
class TovoAdsIcon : public engine::Component {
public:
    void OnClickAds() { link.Open(); }

private:
    void OnStart() override;
    void OnAppPause(bool paused) override { link.OnAppPause(paused); }
    void Show();

    PromotedLink link;
};

}  // namespace services
