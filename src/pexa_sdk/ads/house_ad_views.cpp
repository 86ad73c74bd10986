/*
 * Shows house ads from the device's folder as a full-screen picture, a full-screen video or an
 * icon. The full-screen views are spawned with an ad already chosen, while the icon looks up its
 * own after a delay. Links and close events go through PexaAdsController if there is one; clicks
 * are reported to the backend directly.
 */
#include "pexa_sdk/ads/house_ad_views.h"

#include "engine/scenes.h"
#include "pexa_sdk/ads/pexa_ads_controller.h"
#include "platform/media.h"

namespace Pexa {
namespace {

constexpr int INTERSTITIAL_WAIT_TIME = 5;

CreativeShape ShapeOf(PexaAdsType type) {
    const bool isLandscape = type == PexaAdsType::AdFullLandscape || type == PexaAdsType::VideoAdLandscape;
    return isLandscape ? CreativeShape::Landscape : CreativeShape::Portrait;
}

void Click(const PexaAdsData& adsData, bool& isReported) {
    // The exchange sets the flag and yields its old value, so only the first call reports.
    if (!std::exchange(isReported, true)) PexaAds::ActionAds(AdsActionType::Click, adsData.type, adsData.id);
    if (auto* player = PexaAdsController::TryInstance()) player->OnClickAd(adsData);
}

}  // namespace

// The base is initialised before the member, so the type is read before adsData is moved from.
HouseAdView::HouseAdView(PexaAdsData adsData) : CreativeView(ShapeOf(adsData.type)), adsData(std::move(adsData)) {}

void HouseAdView::OnClickAds() {
    Click(adsData, isClickReported);
}

bool HouseAdView::Close() {
    if (!Dismiss()) return false;
    if (auto* player = PexaAdsController::TryInstance()) player->OnCLoseAd(adsData);
    return true;
}

void PexaInterstitialAds::Spawn(const PexaAdsData& adsData) {
    engine::CreateObject("house_interstitial").Add<PexaInterstitialAds>(adsData);
}

void PexaInterstitialAds::OnStart() {
    // A file that is missing or does not decode is forgotten. The countdown runs regardless, so
    // the player can still close the view.
    if (!ShowPicture(File())) ForgetFile();
    CountDown(INTERSTITIAL_WAIT_TIME);
}

void PexaVideoAds::Spawn(const PexaAdsData& adsData, engine::Action onCloseAndReward, engine::Action onClose) {
    engine::CreateObject("house_video").Add<PexaVideoAds>(adsData, std::move(onCloseAndReward), std::move(onClose));
}

void PexaVideoAds::OnClickClose() {
    // This refers to a member and is called after Close, so Destroy must leave the component alive
    // until the handler ends.
    const engine::Action& outcome = HasCountedDown() ? onCloseAndReward : onClose;
    if (Close() && outcome) outcome();
}

void PexaAdsIcon::OnStart() {
    AfterReal(delay, [this] { Show(); });
}

void PexaAdsIcon::Show() {
    PexaAdsController* player = PexaAdsController::TryInstance();
    adsData = player ? player->GetAdsData(PexaAdsType::Icon) : std::nullopt;
    if (!adsData) return GetObject().SetActive(false);
    player->OnShowIconAd([this](const PexaAdsData& icon) {
        engine::Image& adsImage = BuildCreativeIcon(GetObject(), *this, [this] { OnClickAds(); });
        adsImage.bitmap = platform::DecodeImage(HOUSE_AD_FOLDER.Read(icon.fileName).value_or(""));
        if (!adsImage.bitmap) HOUSE_AD_FOLDER.Forget(icon.fileName);
        GetObject().SetActive(adsImage.bitmap != nullptr);
    });
}

void PexaAdsIcon::OnClickAds() {
    // Click sets the flag through its reference, so later taps stop here and do not open the link,
    // unlike those on a HouseAdView.
    if (adsData && !isClickReported) Click(*adsData, isClickReported);
}

}  // namespace Pexa
