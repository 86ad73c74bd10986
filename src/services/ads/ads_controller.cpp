/*
 * Decides when rewarded videos and interstitials may be shown, shows them through
 * `IronsourceAdsController`, and counts the videos watched under each quota name. `OnRegister`
 * sets built-in rules, which `InitAds` replaces with those of the player's segment. A rewarded
 * offer is checked with `CanOffer` and started with `WatchOffer`; an interstitial is checked with
 * `CanShowIntersAds` and started with `ShowInterstitial`. Both kinds of show pass through
 * `NoteShow`, which restarts the wait before the next interstitial.
 */
#include "services/ads/ads_controller.h"

#include "core/data/data_controller.h"
#include "core/data/player_classify_controller.h"
#include "core/pref_keys.h"
#include "platform/clock.h"
#include "platform/preferences.h"
#include "platform/publisher_analytics.h"
#include "services/ads/ironsource_ads_controller.h"
#include "services/analytics/api_controller.h"
#include "services/backend/pexa_controller.h"

namespace services {
namespace {

constexpr core::LevelId VIDEOS_UNLOCK{1, 3};
constexpr int NEVER_AFTER_PAUSE = -1;

/// In force until the segment's rules arrive. A first run makes its records from these, and a name without a record
/// is never counted, so they are the names of every segment.
constexpr std::array INITIAL_QUOTA_NAMES{
    "daily_offer",    "menuRewardRuby", "ads_reward_daily", "x2Win",       "x2Ruby",       "x2Daily",   "x2DailyNoel",
    "menuRewardCoin", "quest_ads_1",    "quest_ads_2",      "quest_ads_3", "energy_panel", "item_panel"};
constexpr core::AdsFullCondition INITIAL_CONDITION{
    .Chap = 1, .Level = 15, .PauseCount = NEVER_AFTER_PAUSE, .FailCount = 3, .WinCount = 3, .TimeCheck = 180};

// Quota records go by the device's local time, whereas the wait between interstitials goes by the
// engine's game time.
double Now() {
    return platform::LocalNow().SecondsSince2000();
}

}  // namespace

void AdsController::OnRegister() {
    std::vector<Pexa::AdsSetting> settings;
    // Only the name is given, so quota and cooldown keep the defaults of `Pexa::AdsSetting` until
    // `InitAds` runs.
    for (const char* name : INITIAL_QUOTA_NAMES) settings.push_back({name});
    adsDataCollection.Load(std::move(settings));
    adsFullCondition = INITIAL_CONDITION;
}

void AdsController::InitAds() {
    const auto& segments = core::PlayerClassifyController::Instance();
    std::vector<Pexa::AdsSetting> settings;
    for (const core::AdsSetting& rule : segments.GetAdsSettings().adsSettings) {
        settings.push_back({rule.adsName, rule.adsQuota, rule.adsCooldown});
    }
    adsDataCollection.UpdateAdsCollection(std::move(settings));
    adsFullCondition = segments.GetAdsFullCondition();
}

bool AdsController::CanOffer(const std::string& quota) {
    return IsRewardVideoAdsReady() && CanShowAds(quota);
}

bool AdsController::PresentOffer(const std::string& quota) {
    if (!CanOffer(quota)) return false;
    APIController::Instance().LogEventShowAds(quota);
    return true;
}

void AdsController::WatchOffer(const engine::Entity& owner, const RewardedOffer& offer, engine::Action grant,
                               engine::Action closed) {
    // Captures copies of the offer and the grant, because the reward may be earned after this
    // method has returned and its references are gone. An offer without a quota name pays out but
    // is not counted.
    const auto onEarned = [this, offer, grant] {
        PexaController::Instance().AdsLogReward(offer.placement);
        if (!offer.quota.empty()) OnWatchAdsCompleted(offer.quota);
        if (grant) grant();
    };
    if (closed) closed = owner.Guarded(std::move(closed));
    ShowVideoReward(owner.Guarded(onEarned), std::move(closed), offer.placement);
    if (!offer.clickName.empty()) APIController::Instance().LogEventAdsClick(offer.clickName);
}

bool AdsController::CanShowAds(const std::string& adsName) {
    Pexa::AdsData& record = adsDataCollection.GetAdsDataByName(adsName);
    // The rule is looked up by the record's own name rather than the one asked for, so the two
    // belong together even when the lookup gives a record of another name.
    return record.CanShowAds(adsDataCollection.GetAdsSettingByName(record.adsName), Now());
}

void AdsController::OnWatchAdsCompleted(const std::string& adsName) {
    // The record in memory changes at once, so the next `CanShowAds` already sees this video while
    // the file is still to be written.
    adsDataCollection.GetAdsDataByName(adsName).OnShowAds(Now());
    // The counts are outside the saves' commit, so they follow the one that pays for the video: a kill in between
    // may leave a video uncounted, but never counted with its reward lost.
    core::Data().SaveDataThen(Guarded([this] { WriteCounts(); }));
}

void AdsController::WriteCounts() {
    // The save that paid for the video has landed, so any later one will do for counts that could not be written: the
    // file alone keeps the day's quota across a restart.
    adsDataCollection.SaveAdsData(Guarded([this](bool written) {
        if (!written) core::Data().AfterNextSave(Guarded([this] { WriteCounts(); }));
    }));
}

void AdsController::ResetAdsCount(const std::string& adsName) {
    // Changes memory only; no write is asked for here.
    adsDataCollection.GetAdsDataByName(adsName).adsCount = 0;
}

int AdsController::GetAdsCooldown(const std::string& adsName) {
    const Pexa::AdsData& record = adsDataCollection.GetAdsDataByName(adsName);
    return record.GetAdsCooldown(adsDataCollection.GetAdsSettingByName(record.adsName), Now());
}

core::AdsSetting AdsController::GetAdsSettingByName(const std::string& name) const {
    const Pexa::AdsSetting rule = adsDataCollection.GetAdsSettingByName(name);
    return {rule.adsName, rule.adsQuota, rule.adsCooldown};
}

bool AdsController::IsRewardVideoAdsReady() const {
    // Says whether the player has come far enough, not whether a video is at hand, which is for
    // `IsRewardAdsLoaded` to tell.
    return VIDEOS_UNLOCK.IsPassed();
}

bool AdsController::IsRewardAdsLoaded() const {
    return IronsourceAdsController::Instance().IsRewardedVideoAdReady();
}

void AdsController::ShowVideoReward(engine::Action onUserEarnedReward, engine::Action onAdClosed,
                                    const std::string& namePlace) {
    // With no video loaded, neither action is called.
    if (!IsRewardAdsLoaded()) return;
    IronsourceAdsController::Instance().OnShowRewardedVideoAd(std::move(onUserEarnedReward), std::move(onAdClosed));
    NoteShow(platform::AdType::Reward, namePlace);
    // A rewarded video also starts the count of wins and losses afresh, so an interstitial does
    // not follow soon after it. The count for pauses stays.
    Skipped(InterstitialTrigger::Win) = Skipped(InterstitialTrigger::Loss) = 0;
    APIController::Instance().LogEventShowAdsReward(namePlace);
}

// Ask once for each win, loss or pause, since `IsDue` counts every time it is asked. The earlier
// returns come before it, so events that a purchase or an early level rules out are not counted.
bool AdsController::CanShowIntersAds(int chap, int level, InterstitialTrigger trigger) {
    const float spent = platform::Prefs().GetFloat(core::pref::USER_IAP_VALUE);
    const auto threshold = core::PlayerClassifyController::Instance().playerClassifyData.moneyThreshold;
    if (core::Data().RemoveAds() == 1 || spent >= threshold) return false;
    // With the initial condition, chapter 1 level 14 is too early, while chapter 1 level 15 and
    // any level of chapter 2 go on to the next check.
    if (chap <= adsFullCondition.Chap && level < adsFullCondition.Level) return false;
    return IsDue(trigger) && engine::Time().game - timeStamp > adsFullCondition.TimeCheck;
}

bool AdsController::IsDue(InterstitialTrigger trigger) {
    // The trigger's number is the index, so this order has to match the values of
    // `InterstitialTrigger`.
    const std::array toSkip{adsFullCondition.PauseCount, adsFullCondition.WinCount, adsFullCondition.FailCount};
    const int wanted = toSkip.at(int(trigger));
    // Without this case -1 would mean the opposite, as any count of skips is at least -1 and every
    // pause would be due.
    const bool isNever = trigger == InterstitialTrigger::Pause && wanted == NEVER_AFTER_PAUSE;
    const bool isDue = !isNever && Skipped(trigger) >= wanted;
    // With 3 wanted, three calls answer false and raise the count from 0 to 3; the fourth answers
    // true and sets it back to 0.
    Skipped(trigger) = isDue ? 0 : Skipped(trigger) + 1;
    return isDue;
}

void AdsController::ShowInterstitial(engine::Action onIntersAdsClosed, const std::string& namePlace) {
    auto& mediation = IronsourceAdsController::Instance();
    if (!mediation.IsInterstialAdReady()) {
        // The caller's flow goes on from this action, so it runs at once when there is no ad to
        // close.
        if (onIntersAdsClosed) onIntersAdsClosed();
        return;
    }
    APIController::Instance().LogEventViewFullAds();
    mediation.OnShowInterstialAd(std::move(onIntersAdsClosed));
    NoteShow(platform::AdType::Interstitial, namePlace);
    APIController::Instance().LogEventShowAdsInter(namePlace);
}

void AdsController::NoteShow(platform::AdType type, const std::string& namePlace) {
    platform::GetPublisherAnalytics().LogAd({core::Data().GetMaxPassedLevelToInt(), type, namePlace});
    ResetTimeStamp();
    placementAds = namePlace;
}

void AdsController::ResetTimeStamp() {
    timeStamp = engine::Time().game;
}

}  // namespace services
