/*
 * Picks an ad adapter for each show and counts shows per placement to limit how often ads appear.
 * On start the hub gathers the adapters of its child objects, then loads its rules and stored
 * counts. A show first asks the virtual readiness check and only then takes the first ready
 * adapter. CustomAdsController adds quota and cooldown to that check, and counts a show through
 * the callback it hands to the base class.
 */
#include "pexa_sdk/ads/ad_hub.h"

#include "engine/scenes.h"
#include "pexa_sdk/core/pexa_utils.h"
#include "platform/clock.h"

namespace Pexa {
namespace {

constexpr const char* INTERSTITIAL = "interstitial";
constexpr const char* VIDEO = "video";
constexpr int QUOTA = 100, COOLDOWN = 10;

double Now() {
    return PexaUtils::ConvertToUnixTime(platform::UtcNow());
}

}  // namespace

void BaseAdsController::OnStart() {
    // The order of the children sets the priority, because FirstThat stops at the first adapter
    // that is ready.
    for (engine::Object* child : GetObject().Children()) {
        if (auto* adapter = child->Get<PexaAdAdapter>()) adsController.emplace_back(adapter);
    }
}

void BaseAdsController::InitAds(const std::vector<AdsSetting>& adsSettings) {
    adsDataItemCollection.Load(adsSettings);
    // Load may bring back fewer records than there are settings, for example from a file written
    // with one placement; this fills the gap.
    adsDataItemCollection.UpdateAdsCollection(adsSettings);
}

bool BaseAdsController::CanShowAds(const std::string& adsName) {
    return adsDataItemCollection.GetAdsDataByName(adsName).CanShowAds(GetAdsSettingByName(adsName), Now());
}

void BaseAdsController::OnWatchAdsCompleted(const std::string& adsName) {
    adsDataItemCollection.GetAdsDataByName(adsName).OnShowAds(Now());
    adsDataItemCollection.SaveAdsData();
}

int BaseAdsController::GetAdsCooldown(const std::string& adsName) {
    return adsDataItemCollection.GetAdsDataByName(adsName).GetAdsCooldown(GetAdsSettingByName(adsName), Now());
}

int BaseAdsController::GetAdsCooldownSecond(const std::string& adsName) {
    return adsDataItemCollection.GetAdsDataByName(adsName).GetAdsCooldownSecond(GetAdsSettingByName(adsName), Now());
}

// Calling through the member pointer still dispatches virtually, so one loop serves both kinds of
// ad. Empty references are skipped.
PexaAdAdapter* BaseAdsController::FirstThat(bool (PexaAdAdapter::*isReady)()) const {
    for (const auto& adapter : adsController) {
        if (adapter && (adapter.Get()->*isReady)()) return adapter.Get();
    }
    return nullptr;
}

bool BaseAdsController::IsRewardVideoAdsReady() {
    return FirstThat(&PexaAdAdapter::IsVideoRewardAdsReady);
}

bool BaseAdsController::IsInterstitialReady() {
    return FirstThat(&PexaAdAdapter::IsInterstitialAdsReady);
}

void BaseAdsController::ShowVideoAds(engine::Action onUserEarnedReward, engine::Action onAdClosed) {
    // FirstThat knows nothing of quotas. The virtual check before it is what lets a subclass
    // refuse a show although an adapter is ready.
    PexaAdAdapter* adapter = IsRewardVideoAdsReady() ? FirstThat(&PexaAdAdapter::IsVideoRewardAdsReady) : nullptr;
    if (adapter) adapter->ShowVideoAds(std::move(onUserEarnedReward), std::move(onAdClosed));
}

void BaseAdsController::ShowInterstitial(engine::Action OnShowCompleted) {
    PexaAdAdapter* adapter = IsInterstitialReady() ? FirstThat(&PexaAdAdapter::IsInterstitialAdsReady) : nullptr;
    if (!adapter) return;
    adapter->ShowInterstitial();
    if (OnShowCompleted) OnShowCompleted();
}

void CustomAdsController::OnStart() {
    // A second hub leaves here, before it is kept across scenes or touches the stored counts.
    if (!IsInstance()) return GetObject().Destroy();
    engine::KeepAcrossScenes(GetObject());
    BaseAdsController::OnStart();
    InitAds({{INTERSTITIAL, QUOTA, COOLDOWN}, {VIDEO, QUOTA, COOLDOWN}});
}

bool CustomAdsController::IsRewardVideoAdsReady() {
    return CanShowAds(VIDEO) && BaseAdsController::IsRewardVideoAdsReady();
}

bool CustomAdsController::IsInterstitialReady() {
    return CanShowAds(INTERSTITIAL) && BaseAdsController::IsInterstitialReady();
}

void CustomAdsController::ShowInterstitial() {
    // The base runs this callback before it returns, so it needs no guard. The video's reward
    // comes whenever the adapter calls it, hence Guarded below.
    ShowInterstitial([this] { OnWatchAdsCompleted(INTERSTITIAL); });
}

void CustomAdsController::ShowVideoAds() {
    // An adapter may call the close callback as it would any other, so it is one that does nothing.
    ShowVideoAds(Guarded([this] { OnWatchAdsCompleted(VIDEO); }), [] {});
}

}  // namespace Pexa
