/*
 * Connects the game to the ad-mediation SDK: a delayed one-time start, then shows whose callbacks
 * wait in members until the SDK reports back. A show stores its callbacks, pauses the music and
 * calls the SDK; the event handlers later resume the music and run what was stored. There is one
 * slot for each kind of callback, so a new show replaces what the last one of its kind left.
 * Interstitials are loaded here explicitly, while for a rewarded video the SDK is only asked
 * whether one is available. Impressions take a separate path to the revenue reports.
 */
#include "services/ads/ironsource_ads_controller.h"

#include "core/audio_controller.h"
#include "core/data/data_controller.h"
#include "engine/log.h"
#include "platform/attribution.h"
#include "platform/publisher_analytics.h"
#include "platform/settings.h"
#include "services/ads/ads_controller.h"
#include "services/ads/gdpr_popup.h"
#include "services/analytics/api_controller.h"
#include "services/backend/pexa_controller.h"

namespace services {
namespace {

using platform::AdImpression;
using platform::GetAdMediation;

constexpr float START_DELAY = 0.1f, CLOSE_DELAY = 0.2f, FAILURE_DELAY = 0.1f, RELOAD_DELAY = 2;
constexpr const char* AD_PLATFORM = "ironSource";
constexpr const char* CURRENCY = "USD";

/// By value, because a callback may start another show, which replaces the stored one.
void Run(engine::Action callback) {
    if (callback) engine::Contain(callback);
}

void ResumeMusic() {
    core::AudioController::Instance().UnPauseMusic();
}

}  // namespace

void IronsourceAdsController::Init() {
    Start(IEInitIronSource());
}

engine::Sequence IronsourceAdsController::IEInitIronSource() {
    co_await engine::Seconds(START_DELAY);
    // Checked after the wait, so if Init is called twice within the delay, both sequences get here
    // but only the first starts the SDK.
    if (!hasInitIronsource) SetAdsTrackingAndInitIronsource();
}

void IronsourceAdsController::SetAdsTrackingAndInitIronsource() {
    engine::log::Info("Init");
    hasInitIronsource = true;
    platform::AdMediation& sdk = GetAdMediation();
    // Consent is read once, at this point, so an answer has to be stored by now to count. Consent
    // and metadata go in ahead of Initialise, and the listeners are connected ahead of the first
    // interstitial load so that its failure is heard.
    sdk.SetConsent(GDPRPopup::IsUserAllowAdsConsent());
    sdk.SetMetaData("is_child_directed", "false");
    sdk.TrackNetworkState(true);
    sdk.Initialise(platform::GetSettings().Text("mediation_app_key"));
    sdk.onImpression.Connect(*this, [this](const AdImpression& impression) { ImpressionSuccessEvent(impression); });
    ListenToRewardedVideo();
    ListenToInterstitial();
    sdk.LoadInterstitial();
}

void IronsourceAdsController::ListenToRewardedVideo() {
    auto& events = GetAdMediation().rewardedVideo;
    events.rewarded.Connect(*this, [this] { OnRewarded(); });
    events.closed.Connect(*this, [this] {
        Run(onAdClosed);
        ResumeMusic();
    });
    // A failed show runs neither callback; only the music comes back.
    events.showFailed.Connect(*this, [](const std::string& error) {
        engine::log::Info(" Reward video show fail : {}", error);
        ResumeMusic();
    });
}

void IronsourceAdsController::ListenToInterstitial() {
    auto& events = GetAdMediation().interstitial;
    events.closed.Connect(*this, [this] { InterstitialOnAdClosedEvent(); });
    events.showFailed.Connect(*this, [this](const std::string&) {
        ResumeMusic();
        // Waits in real time, so a paused game does not hold it up, and runs the callback although
        // nothing was shown, so that the caller's flow goes on.
        AfterReal(FAILURE_DELAY, [this] { Run(onIntersAdsClose); });
        LoadInterstitialUnlessReady();
    });
    events.loadFailed.Connect(*this, [this](const std::string&) { LoadInterstitialUnlessReady(); });
    // The next one is requested while this one is still on screen.
    events.opened.Connect(*this, [this] { LoadInterstitialUnlessReady(); });
}

// The music resumes at once, not with the delayed callback, which a paused game holds back.
void IronsourceAdsController::InterstitialOnAdClosedEvent() {
    ResumeMusic();
    // Taking the callback out of the member gives the timer its own copy: a show that begins
    // within the 0.2 seconds cannot replace it, and a second closed event finds nothing to run.
    After(CLOSE_DELAY, [closed = std::exchange(onIntersAdsClose, {})] { Run(closed); });
    After(RELOAD_DELAY, [this] { LoadInterstitialUnlessReady(); });
}

void IronsourceAdsController::OnRewarded() {
    engine::log::Info("on earn reward");
    // Without a stored callback the daily task does not advance either.
    if (!onUserEarnedReward) return engine::log::Error("no ads earned event fired");
    Run(onUserEarnedReward);
    engine::log::Info("on earn reward1");
    core::Data().SetProgressDailyTask(core::DailyTaskId::WatchVideos, 1);
}

void IronsourceAdsController::LoadInterstitialUnlessReady() {
    if (!IsInterstialAdReady()) GetAdMediation().LoadInterstitial();
}

bool IronsourceAdsController::IsRewardedVideoAdReady() const {
    return GetAdMediation().IsRewardedVideoAvailable();
}

bool IronsourceAdsController::IsInterstialAdReady() const {
    return GetAdMediation().IsInterstitialReady();
}

void IronsourceAdsController::OnShowRewardedVideoAd(engine::Action earned, engine::Action closed) {
    // Stored before the SDK call, so that an event raised during it finds the new callbacks.
    // Readiness is not checked here; that is left to the caller.
    onUserEarnedReward = std::move(earned);
    onAdClosed = std::move(closed);
    core::AudioController::Instance().PauseMusic();
    GetAdMediation().ShowRewardedVideo();
}

void IronsourceAdsController::OnShowInterstialAd(engine::Action closed) {
    onIntersAdsClose = std::move(closed);
    core::AudioController::Instance().PauseMusic();
    GetAdMediation().ShowInterstitial();
}

void IronsourceAdsController::OnAppPause(bool paused) {
    GetAdMediation().OnApplicationPause(paused);
}

void IronsourceAdsController::ImpressionSuccessEvent(const AdImpression& impression) {
    // An impression without revenue still reaches the three reports below, with a value of 0;
    // EventBrisa leaves it out.
    const double revenue = impression.revenue.value_or(0);
    platform::GetAnalytics().LogEvent("ad_impression", {{"ad_platform", AD_PLATFORM},
                                                        {"ad_source", impression.adNetwork},
                                                        {"ad_unit_name", impression.adUnit},
                                                        {"ad_format", impression.instanceName},
                                                        {"currency", CURRENCY},
                                                        {"value", revenue}});
    const platform::Attribution::Values details{{"country", impression.country},
                                                {"ad_type", impression.instanceName},
                                                {"ad_unit", impression.adUnit},
                                                {"af_quantity", "1"}};
    platform::GetAttribution().LogAdRevenue({impression.adNetwork, AD_PLATFORM, revenue, CURRENCY, details});
    PexaController::Instance().AdImpressionLog(core::Data().GetMaxPassedLevelToInt(), AD_PLATFORM, impression.adNetwork,
                                               impression.adUnit, revenue, APIController::CurrentLevelName(),
                                               APIController::Instance().TypeUser());
    EventBrisa(impression);
}

void IronsourceAdsController::EventBrisa(const AdImpression& impression) {
    const bool isRewarded = impression.instanceName == AdImpression::REWARDED;
    // Past this line the revenue is present and the name is one of two, which the dereference and
    // the two-way choice of type below rely on.
    if (!impression.revenue || (!isRewarded && impression.instanceName != AdImpression::INTERSTITIAL)) return;
    platform::GetPublisherAnalytics().LogAdRevenue({
        .type = isRewarded ? platform::AdType::Reward : platform::AdType::Interstitial,
        .placement = AdsController::Instance().PlacementAds(),
        .precision = impression.precision,
        .country = impression.country,
        .revenue = *impression.revenue,
        .network = impression.adNetwork,
        .mediation = "IronSrc",
        .level = core::Data().GetMaxPassedLevelToInt(),
    });
}

}  // namespace services
