/*
 * Shows the promoted creatives as a picture, a video or an icon, and reports what happens to them
 * to `TovoAdsController`. A tap opens the link through `PromotedLink`, and the return to the game
 * is reported from the pause callback. The full-screen views end in `TovoAdView::Close`, which
 * resumes the music and runs the callbacks.
 */
#include "services/cross_promotion/tovo_ad_units.h"

#include "core/audio_controller.h"
#include "core/config/level_id.h"
#include "engine/random.h"
#include "platform/links.h"
#include "platform/media.h"
#include "services/ads/ad_views.h"
#include "services/cross_promotion/tovo_ads_controller.h"

namespace services {
namespace {

constexpr float ICON_DELAY = 1.5f;
constexpr core::LevelId ICON_UNLOCK{1, 7};

Pexa::CreativeShape ShapeOf(const AdsElement& element) {
    // Every other type counts as portrait, the icon included.
    const bool isLandscape =
        element.type == creative_type::LANDSCAPE_IMAGE || element.type == creative_type::LANDSCAPE_VIDEO;
    return isLandscape ? Pexa::CreativeShape::Landscape : Pexa::CreativeShape::Portrait;
}

}  // namespace

void PromotedLink::Open() {
    shouldUpdateAdsStatus = true;
    platform::OpenPromotedLink(adsData.targetUrl);
}

void PromotedLink::OnAppPause(bool paused) {
    // The pause on leaving returns before the exchange and keeps the mark. The resume then clears
    // it and reports once; later resumes find it cleared.
    if (paused || !std::exchange(shouldUpdateAdsStatus, false)) return;
    if (auto* provider = TovoAdsController::TryInstance()) {
        provider->UpdateAdsCampaign(adsData, AdsCampaignStatus::Act::ReturnedAfterTap);
    }
}

TovoAdView::TovoAdView(const AdsElement& adsData, engine::Action onClose)
    : CreativeView(ShapeOf(adsData)), link(adsData), onClose(std::move(onClose)) {}

bool TovoAdView::Close(const engine::Action& first) {
    // Nothing below may run if the view was not dismissed, or music and callbacks would be handled
    // for it again.
    if (!Dismiss()) return false;
    core::AudioController::Instance().UnPauseMusic();
    if (first) engine::Contain(first);
    if (onClose) engine::Contain(onClose);
    return true;
}

void TovoInterstitialAds::OnCreate() {
    TovoAdView::OnCreate();
    // A file that cannot be shown is forgotten, so that it is not kept as a usable creative.
    if (!ShowPicture(File())) ForgetFile();
}

void TovoVideoAds::OnCreate() {
    TovoAdView::OnCreate();
    engine::Time().scale = 0;
    PlayVideo(File());
}

void TovoVideoAds::OnClickClose() {
    // Closing before the countdown ends passes no reward. The game's time, stopped in `OnCreate`,
    // runs again only if this call closed the view.
    if (Close(HasCountedDown() ? onCloseAndReward : nullptr)) engine::Time().scale = 1;
}

void TovoAdsIcon::OnStart() {
    After(ICON_DELAY, [this] { Show(); });
}

void TovoAdsIcon::Show() {
    TovoAdsController* provider = TovoAdsController::TryInstance();
    // A missing controller gives an empty list, so the return below also protects the later use of
    // `provider`.
    const auto icons = provider ? provider->GetAdsElementWithType(creative_type::ICON) : std::vector<AdsElement>();
    if (icons.empty() || !ICON_UNLOCK.IsPassed()) return;
    const AdsElement& icon = engine::Random().Pick(icons);
    link = PromotedLink(icon);
    const auto picture = platform::DecodeImage(link.File().value_or(""));
    // Leaves before the report, so an icon that never appeared is not counted as shown.
    if (!picture) return link.ForgetFile();
    Pexa::BuildCreativeIcon(BuildPromotionFrame(GetObject()), *this, [this] { OnClickAds(); }).bitmap = picture;
    provider->UpdateAdsCampaign(icon, AdsCampaignStatus::Act::Shown);
}

}  // namespace services
