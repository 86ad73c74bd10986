/*
 * Keeps house ads in stock and opens them. After login it reads the cached store, asks the backend
 * for a campaign, and downloads the creatives that the device lacks. A show looks up a stored
 * creative, lets the caller's action open it, raises the events and reports it, then asks for the
 * campaign again to restock. A downloaded creative enters the store once its file is in the
 * folder, and the cache is then written.
 */
#include "pexa_sdk/ads/pexa_ads_controller.h"

#include "pexa_sdk/ads/house_ad_views.h"
#include "pexa_sdk/core/pexa_core.h"
#include "platform/links.h"
#include "platform/record_file.h"

namespace Pexa {
namespace {

/// Each download takes a thread and holds its file in memory, and the server decides how many creatives there are.
constexpr int MOST_DOWNLOADS = 16;

bool IsLandscape() {
    // A square screen counts as landscape.
    return engine::Screen().pixels.x >= engine::Screen().pixels.y;
}

}  // namespace

void PexaAdsController::OnStart() {
    // A second controller leaves before it connects, so a login does not load the ads twice.
    if (!IsInstance()) return GetObject().Destroy();
    PexaCore::Instance().OnLoginSuccess.Connect(*this, [this] { LoadAds(); });
}

void PexaAdsController::LoadAds() {
    // The cache goes first, because reading it replaces the whole store and would undo what the
    // campaign's answer had put there.
    LoadPexaAdsData();
    RequestAds();
}

void PexaAdsController::LoadPexaAdsData() {
    const auto cached = platform::ReadRecordFile<PexaAdsStore>(CACHE_FILE);
    if (cached) adsStore = *cached;
    // When the read fails the store stays as it was, and this flag tells RequestAds to write a new
    // cache.
    isCacheRead = cached.has_value();
}

void PexaAdsController::SavePexaAdsData() {
    platform::WriteRecordFile(CACHE_FILE, adsStore);
    isCacheRead = true;
}

void PexaAdsController::RequestAds() {
    PexaAds::RequestAdsCampaign(Guarded([this](const std::optional<Campaign>& campaign) {
        if (!campaign) return;
        bool isUpdated = false;
        for (const AdsItem& item : campaign->ads) {
            const bool isStored = item.IsAdsAvaiable();
            isStored ? adsStore.UpdateAdsData(*campaign, item) : Download(*campaign, item);
            isUpdated |= isStored;
        }
        // Creatives already on disk change the store in memory only, unless the cache could not be read: then it is
        // made anew from them.
        if (isUpdated && !isCacheRead) SavePexaAdsData();
    }));
}

void PexaAdsController::Download(const Campaign& campaign, const AdsItem& item) {
    if (downloadsUnderWay >= MOST_DOWNLOADS) return;  // the next campaign request asks for it again
    // Counted before the download starts and released first thing in its callback, whatever the
    // outcome, so a failed download also frees its place.
    ++downloadsUnderWay;
    // The campaign is only borrowed from the request's callback and the download can end later, so
    // the lambda keeps copies. The list of ads is left out, since UpdateAdsData reads just the id
    // and the link.
    const Campaign heading{.id = campaign.id, .targetUrl = campaign.targetUrl};
    HOUSE_AD_FOLDER.Download(*this, item.url, item.name, [this, heading, item](auto outcome, const std::string&) {
        --downloadsUnderWay;
        if (outcome != platform::CreativeFolder::Outcome::Stored) return;
        adsStore.UpdateAdsData(heading, item);
        SavePexaAdsData();
    });
}

void PexaAdsController::ShowAd(const PexaAdsStore::Found& adsData, const OpenAction& onOpenAd) {
    if (adsData) {
        // An exception from the opening action or from the opened event becomes a fail event, and
        // does not reach the code that asked for the ad.
        try {
            if (onOpenAd) onOpenAd(*adsData);
            OnAdOpenedEvent(*adsData);
        } catch (const std::exception& failure) {
            OnAdOpenFailEvent(*adsData, failure.what());
        }
        PexaAds::ActionAds(AdsActionType::Show, adsData->type, adsData->id);
    }
    // Runs without an ad too, so a show that found nothing still starts the search for a creative
    // for next time.
    RequestAds();
}

void PexaAdsController::ShowAd(PexaAdsType type, const OpenAction& onOpenAd) {
    const auto adsData = GetAdsData(type);
    // Only this overload announces a missing creative; the one it calls passes over an empty
    // result in silence.
    if (!adsData) OnAdLoadFailEvent("Load Ad " + NameOf(type) + " failed");
    ShowAd(adsData, onOpenAd);
}

void PexaAdsController::OnShowInterstitialAd(const OpenAction& onOpenAd) {
    ShowAd(IsLandscape() ? PexaAdsType::AdFullLandscape : PexaAdsType::AdFullPortrait, onOpenAd);
}

void PexaAdsController::OnShowVideoAd(const OpenAction& onOpenAd) {
    ShowAd(IsLandscape() ? PexaAdsType::VideoAdLandscape : PexaAdsType::VideoAdPortrait, onOpenAd);
}

void PexaAdsController::OnClickAd(const PexaAdsData& adsData) {
    OnAdClickEvent(adsData);
    platform::OpenPromotedLink(adsData.urlRedirect);
}

bool PexaAdsController::IsVideoRewardAdsReady() {
    return GetAdsData(PexaAdsType::VideoAdPortrait) || GetAdsData(PexaAdsType::VideoAdLandscape);
}

bool PexaAdsController::IsInterstitialAdsReady() {
    return GetAdsData(PexaAdsType::AdFullPortrait) || GetAdsData(PexaAdsType::AdFullLandscape);
}

void PexaAdsController::ShowVideoAds(engine::Action onUserEarnedReward, engine::Action onAdClosed) {
    // Capturing by reference works because ShowAd runs the action before it returns. An action
    // kept for later would have to own its callbacks.
    OnShowVideoAd([&](const PexaAdsData& adsData) { PexaVideoAds::Spawn(adsData, onUserEarnedReward, onAdClosed); });
}

void PexaAdsController::ShowInterstitial() {
    OnShowInterstitialAd([](const PexaAdsData& adsData) { PexaInterstitialAds::Spawn(adsData); });
}

}  // namespace Pexa
