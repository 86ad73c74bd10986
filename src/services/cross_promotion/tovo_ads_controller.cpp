/*
 * Keeps the list of promotion campaigns, fills the local creative folder from it and shows a
 * randomly picked creative on request. Starting leads through RequestCampaigns to OnCampaigns,
 * which stores the new list and queues its files, and DownloadNext then works through that queue.
 * The ready checks and the show methods both select through ElementsOf, so they draw on whichever
 * list is held at that moment, be it from the cache file or from the server. Showing a creative
 * also reports it to the server.
 */
#include "services/cross_promotion/tovo_ads_controller.h"

#include <stdexcept>

#include "engine/random.h"
#include "engine/scenes.h"
#include "engine/string_tools.h"
#include "platform/device.h"
#include "platform/http.h"
#include "platform/links.h"
#include "platform/record_file.h"
#include "platform/settings.h"
#include "services/analytics/tracking_records.h"
#include "services/cross_promotion/tovo_ad_units.h"

namespace services {
namespace {

using namespace creative_type;
using platform::HttpResponse;

constexpr float START_DELAY = 1;
constexpr const char* GET_ADS_LIST_URL = "/api/camp/get?appId=";
constexpr const char* UPDATE_CAMP_URL = "/api/camp/update";
constexpr const char* UNSUPPORTED = "The cross-promotion provider does not load ads on request";

std::string AppKey() {
    return platform::GetSettings().Text("campaign_app_key");
}

std::string AddressOf(const std::string& path) {
    return platform::BaseAddress("campaign_base") + path;
}

}  // namespace

void TovoAdsController::OnStart() {
    After(START_DELAY, [this] { RequestCampaigns(); });
}

void TovoAdsController::RequestCampaigns() {
    // The cached list is put in place before the request goes out, so campaigns of an earlier run
    // can be shown while the answer is awaited or when it fails. A missing or unreadable cache
    // gives an empty collection.
    campaigns = platform::ReadRecordFile<AdsCampaignCollection>(CACHE_FILE).value_or(AdsCampaignCollection{});
    const std::string path = fmt::format("{}{}&os={}", GET_ADS_LIST_URL, platform::PercentEncode(AppKey()), OsNumber());
    // The list decides what is downloaded and where its links lead, so only its own server may move it.
    platform::Fetch(*this, {.url = AddressOf(path), .redirects = platform::HttpRequest::Redirects::SameHost},
                    [this](const HttpResponse& answer) { OnCampaigns(answer); });
}

// A failed request, an unreadable body and a body without a result each leave the current list and
// its cache file as they are. A result that is present but empty does replace them, which ends the
// earlier campaigns.
void TovoAdsController::OnCampaigns(const HttpResponse& answer) {
    if (!answer.Succeeded()) return engine::log::Info("{}", answer.error);
    std::string error;
    const auto received = engine::json::Parse<AdsCampaignCollection>(answer.body, &error);
    if (!received) return engine::log::Error("The campaign list cannot be read: {}", error);
    if (!received->result) return;

    for (const AdsCampaign& campaign : *received->result) {
        // Only a campaign that is both known and cached is skipped; a new one, or one that is not
        // cached, queues all its images. The comparison needs the old list, so this loop must run
        // before campaigns is overwritten.
        if (!campaigns.IsCampaignNew(campaign) && campaign.IsCampaignCached()) continue;
        downloads.insert(downloads.end(), campaign.arrImages.begin(), campaign.arrImages.end());
    }
    campaigns = *received;
    platform::WriteRecordFile(CACHE_FILE, campaigns);
    DownloadNext();
}

void TovoAdsController::DownloadNext() {
    if (downloads.empty()) return;
    // This is a copy because pop_front destroys the front element. The entry leaves the queue
    // before its download begins, so a file that fails is logged and passed over, and the rest
    // still get their turn.
    const AdsElement element = downloads.front();
    downloads.pop_front();
    PROMOTION_FOLDER.Download(*this, element.url, element.name, [this](auto outcome, const std::string& failure) {
        if (outcome == platform::CreativeFolder::Outcome::NotWritten)
            engine::log::Info("Fail to cache ads: {}", failure);
        AfterReal(0, [this] { DownloadNext(); });  // a refusal answers at once, and a long list must not recurse
    });
}

std::vector<AdsElement> TovoAdsController::GetAdsElementWithType(const std::string& type) const {
    std::vector<AdsElement> found;
    if (!campaigns.result) return found;
    for (const AdsCampaign& campaign : *campaigns.result) {
        // Taken by value, so that the link and id of the campaign can be filled in without
        // changing the stored list, which is compared with the next answer and written to the
        // cache as received.
        for (AdsElement element : campaign.arrImages) {
            if (element.type != type || !element.IsAdsAvaiable()) continue;
            element.targetUrl = campaign.targetUrl;
            element.id = campaign.id;
            found.push_back(std::move(element));
        }
    }
    return found;
}

std::vector<AdsElement> TovoAdsController::ElementsOf(const char* landscapeType, const char* portraitType) const {
    std::vector<AdsElement> elements = GetAdsElementWithType(landscapeType);
    for (AdsElement& element : GetAdsElementWithType(portraitType)) elements.push_back(std::move(element));
    return elements;
}

bool TovoAdsController::IsInterstitialAdsReady() const {
    return !ElementsOf(LANDSCAPE_IMAGE, PORTRAIT_IMAGE).empty();
}

bool TovoAdsController::IsVideoRewardAdsReady() const {
    // This only reads the offline allowance; ShowVideoAds is what spends it, so asking repeatedly
    // changes nothing.
    return !ElementsOf(LANDSCAPE_VIDEO, PORTRAIT_VIDEO).empty() &&
           (platform::GetDevice().IsOnline() || canShowRewardOffline);
}

void TovoAdsController::ShowInterstitial(engine::Action onAdClosed) {
    const auto elements = ElementsOf(LANDSCAPE_IMAGE, PORTRAIT_IMAGE);
    if (elements.empty()) return;
    const AdsElement& element = engine::Random().Pick(elements);
    engine::CreateObject("promotion_interstitial").Add<TovoInterstitialAds>(element, std::move(onAdClosed));
    UpdateAdsCampaign(element, AdsCampaignStatus::Act::Shown);
}

void TovoAdsController::ShowVideoAds(engine::Action onUserEarnedReward, engine::Action onAdClosed) {
    // Online, the first test ends the condition and the allowance stays untouched. Offline, the
    // exchange returns true once and leaves false behind, so the first call goes on and later
    // offline calls return here.
    if (!platform::GetDevice().IsOnline() && !std::exchange(canShowRewardOffline, false)) return;
    const auto elements = ElementsOf(LANDSCAPE_VIDEO, PORTRAIT_VIDEO);
    if (elements.empty()) return;
    const AdsElement& element = engine::Random().Pick(elements);
    engine::CreateObject("promotion_video")
        .Add<TovoVideoAds>(element, std::move(onUserEarnedReward), std::move(onAdClosed));
    UpdateAdsCampaign(element, AdsCampaignStatus::Act::Shown);
}

void TovoAdsController::LoadRewardedVideo() {
    throw std::logic_error(UNSUPPORTED);
}

void TovoAdsController::LoadInterstitial() {
    throw std::logic_error(UNSUPPORTED);
}

// Expects an element from GetAdsElementWithType, since the campaign id sent here is filled in
// there. A type that is not a number is sent as 0. The answer is only logged, so a lost report is
// not repeated.
void TovoAdsController::UpdateAdsCampaign(const AdsElement& element, AdsCampaignStatus::Act act) {
    const AdsCampaignStatus status{.appId = AppKey(),
                                   .deviceId = platform::GetDevice().UniqueId(),
                                   .campId = element.id,
                                   .os = OsNumber(),
                                   .act = act,
                                   .type = engine::ParseInt(element.type).value_or(0)};
    platform::Fetch(*this, platform::HttpRequest::Json("POST", AddressOf(UPDATE_CAMP_URL), engine::json::Write(status)),
                    [](const HttpResponse& answer) { engine::log::Info("Status Code: {}", answer.status); });
}

}  // namespace services
