/*
 * Turns game events into analytics calls, with the event names and parameter keys kept in one
 * place. Send passes an event on at once, SendUnlessTester drops it for testers, and SendSoon
 * passes it on after a short delay with the values given at the call. Shared helpers compose the
 * names of levels and passes so that reports agree. User properties go through SetProperty, and
 * ReportRetention keeps its day counters in preferences between runs.
 */
#include "services/analytics/api_controller.h"

#include <cmath>

#include "core/data/data_controller.h"
#include "core/data/level_data_controller.h"
#include "engine/log.h"
#include "engine/string_tools.h"
#include "platform/clock.h"
#include "platform/preferences.h"
#include "platform/publisher_analytics.h"

namespace services {
namespace {

using Parameters = platform::Analytics::Parameters;
using Text = APIController::Text;

constexpr float SEND_DELAY = 0.1f, RETENTION_DELAY = 0.3f;

constexpr const char* LEVEL_NAME = "level_name";
constexpr const char* ITEM_NAME = "item_name";
constexpr const char* SOURCE = "source";
constexpr const char* EARN = "earn_virtual_currency";
constexpr const char* SPEND = "spend_virtual_currency";

// Preferences. "days_played" is the next count to report, and also the name of its user property.
constexpr const char* FIRST_DATE = "first_date";
constexpr const char* DAYS_PLAYED = "days_played";
constexpr const char* RETENT_DATE = "retent_date";

void Send(Text name, const Parameters& parameters = {}) {
    platform::GetAnalytics().LogEvent(name, parameters);
}

// Events that go through Send or SendSoon directly include testers, unless the caller checks for
// itself as FirstIAPEvent does.
void SendUnlessTester(Text name, const Parameters& parameters = {}) {
    if (!core::Data().isTester) Send(name, parameters);
}

void SendCurrency(Text event, Text currency, int amount, Text source) {
    // The source travels as the item name, not under SOURCE.
    SendUnlessTester(event, {{"virtual_currency_name", currency}, {"value", amount}, {ITEM_NAME, source}});
}

// Chapter 3, level 12 with state 2 gives "3_12_2". The state is read at the call, so a level's
// name changes when its state does.
std::string LevelName(int chapter, int levelId) {
    return fmt::format("{}_{}_{}", chapter, levelId, core::Data().GetLevelState(chapter, levelId));
}

std::string PassEvent(PassFamily pass, const char* ending) {
    // In the order of PassFamily, whose value is the index: EasterEP is 2, so "user_buy_success"
    // becomes "easter_event_pass_user_buy_success". A new family needs its prefix at the matching
    // position, or at() throws.
    constexpr std::array PREFIXES{"battlepass", "christmasnight", "easter_event_pass"};
    return fmt::format("{}_{}", PREFIXES.at(int(pass)), ending);
}

}  // namespace

void APIController::OnRegister() {
    if (!IsLoggedIn()) Login();
}

void APIController::InitPublisherSdk() {
    platform::GetPublisherAnalytics().Initialise();
}

void APIController::SendSoon(std::string name, Parameters parameters) {
    // The lambda owns the name and parameters, since the caller's may be gone when the delay ends.
    After(SEND_DELAY, [name = std::move(name), parameters = std::move(parameters)] { Send(name, parameters); });
}

std::string APIController::CurrentLevelName() {
    const core::LevelPtr& level = core::LevelDataController::Instance().currentLevel;
    return level ? LevelName(level->chapter, level->id) : "";
}

void APIController::LogEventEarnGold(int goldAmount, Text source) {
    SendCurrency(EARN, "gold", goldAmount, source);
}

void APIController::LogEventSpentGold(int goldAmount, Text source) {
    SendCurrency(SPEND, "gold", goldAmount, source);
}

void APIController::LogEventEarnRuby(int rubyAmount, Text source) {
    SendCurrency(EARN, "ruby", rubyAmount, source);
}

void APIController::LogEventSpentRuby(int rubyAmount, Text source) {
    SendCurrency(SPEND, "ruby", rubyAmount, source);
}

void APIController::LogEventPiggyBankTracking(int piggyLevel, int ruby) {
    Send("tracking_piggy", {{ITEM_NAME, fmt::format("piggy{}", piggyLevel)}, {"value", ruby}});
}

void APIController::LogEventShowAds(Text adsName) {
    SendUnlessTester("ads_show", {{SOURCE, engine::ToLower(adsName)}});
}

void APIController::LogEventAdsClick(Text adsName) {
    SendUnlessTester("Ad_click", {{SOURCE, engine::ToLower(adsName)}});
}

// The place is part of the event's name, so each distinct place makes an event of its own.
void APIController::LogEventShowAdsReward(Text place) {
    SendUnlessTester("ad_rewarded_" + place);
}

void APIController::LogEventViewFullAds() {
    SendUnlessTester("ADS_INTER");
}

void APIController::LogEventShowAdsInter(Text place) {
    SendUnlessTester("ad_interstitial_" + place);
}

void APIController::LogEventImpression_click(Text place) {
    SendUnlessTester("impression_click" + place);
}

void APIController::LogEventLevelStart(Text level) {
    SendSoon("level_start", {{LEVEL_NAME, level}});
}

void APIController::LogEventLevelEnd(Text level) {
    SendSoon("level_end", {{LEVEL_NAME, level}});
}

void APIController::LogEventLevelFaile() {
    Send("level_fail", {{"levelname", CurrentLevelName()}});
}

void APIController::LogEventUseItem(Text itemName, Text level) {
    SendUnlessTester("booster_used", {{SOURCE, itemName}, {LEVEL_NAME, level}});
}

void APIController::LogEventUseVipItem(Text itemName, Text level) {
    SendUnlessTester(itemName, {{LEVEL_NAME, level}});
}

void APIController::LogEventUserPassLv(int levelId, int chapter) {
    // Level first, then chapter: level 5 of chapter 2 gives "User_Pass_Level_5R2", the reverse of
    // the order in LevelName.
    SendUnlessTester(fmt::format("User_Pass_Level_{}R{}", levelId, chapter));
}

void APIController::LogEventFirstPlay() {
    SendUnlessTester("Click_Play_First");
}

void APIController::LogEventTutStart() {
    SendUnlessTester("TutStart_1.1.0");
}

void APIController::LogEventTutComplete() {
    SendUnlessTester("TutComplete_1.1.0");
}

void APIController::LogEventUserTutStartUpgrade() {
    SendUnlessTester("TutStart_Upgrade");
}

void APIController::LogEventUserTutCompleteUpgrade() {
    SendUnlessTester("TutComplete_Upgrade");
}

void APIController::LogGameEventClick(Text eventName) {
    Send("event_click", {{"event_name", eventName}});
}

void APIController::LogGameEventAction(Text eventName) {
    Send("event_action", {{"event_name", eventName}});
}

void APIController::LogEventMini(Text eventName, Text state) {
    SendSoon(eventName, {{"action", state}});
}

void APIController::LogAchievementClaim(int taskId) {
    Send("achievement_claim", {{"id achivement", taskId}});
}

void APIController::LogDailyTaskClaim(int taskId) {
    Send("dailytask_claim", {{"id task", taskId}});
}

void APIController::LogEventShopBuySuccess(Text type, Text id) {
    SendSoon("shop_inapp_success", {{SOURCE, type}, {ITEM_NAME, id}});
}

void APIController::FirstIAPEvent(Text productId, Text level) {
    // The same event as in LogEventFirstInapp, but with a level from the caller and not for
    // testers. The tester check is made at the call, not after the delay.
    if (!core::Data().isTester) SendSoon("first_inapp", {{LEVEL_NAME, level}, {SOURCE, productId}});
}

void APIController::LogEventFirstInapp(Text packageId) {
    const auto& levels = core::LevelDataController::Instance();
    // The last passed level wins over the last lost one; with neither, the saved highest chapter
    // and its highest level are used. Choosing one pointer first keeps chapter and id from the
    // same level.
    const core::LevelPtr latest = levels.lastestPassedLevel ? levels.lastestPassedLevel : levels.lastestLoseLevel;
    const int chapter = latest ? latest->chapter : core::Data().GetHighestRestaurant();
    const int levelId = latest ? latest->id : core::Data().GetHighestLevel(chapter);
    Send("first_inapp", {{LEVEL_NAME, LevelName(chapter, levelId)}, {SOURCE, packageId}});
}

void APIController::LogEventYearBuySuccess(Text nameEvent) {
    Send("event_year", {{SOURCE, nameEvent}});
}

void APIController::LogBBQEventPackBuySuccess(Text nameEvent) {
    Send("bbq_pack", {{SOURCE, nameEvent}});
}

void APIController::LogEventPassUserClickBuy(Text source, Text level, PassFamily pass) {
    SendSoon(PassEvent(pass, "user_click_buy"), {{SOURCE, source}, {LEVEL_NAME, level}});
}

void APIController::LogEventPassUserBuySuccess(Text level, PassFamily pass) {
    SendSoon(PassEvent(pass, "user_buy_success"), {{LEVEL_NAME, level}});
}

void APIController::LogEventPassClaimFreeItemLevel(Text source, PassFamily pass) {
    // Free and VIP claims share one event; the prefix on the source, "free_" or "vip_", tells them
    // apart.
    SendSoon(PassEvent(pass, "claim_gift_level"), {{SOURCE, "free_" + source}});
}

void APIController::LogEventPassClaimVipItemLevel(Text source, PassFamily pass) {
    SendSoon(PassEvent(pass, "claim_gift_level"), {{SOURCE, "vip_" + source}});
}

void APIController::SetProperty(Text name, Text property) {
    platform::GetAnalytics().SetUserProperty(name, property);
}

void APIController::LogPayingType() {
    // The type is looked up when the delay ends, not at the call, so a change made meanwhile is
    // reported.
    After(SEND_DELAY, [this] { SetProperty("paying_type", TypeUser()); });
}

void APIController::SetUserProperty() {
    After(RETENTION_DELAY, [this] { ReportRetention(); });
}

std::string APIController::TypeUser() const {
    return core::Data().PayingType();
}

// The first run sends day 0 and count 1 and stores 2 as the next count. Opened again 3 days later,
// it sends count 2 and day 3, then stores 3 both as the reported day and as the next count.
// Another call that same day finds 3 not above 3 and returns before the count is raised.
void APIController::ReportRetention() {
    platform::Preferences& prefs = platform::Prefs();
    const engine::DateTime now = platform::UtcNow();
    int dayCount = 1, daysSinceInstall = 0;
    const std::string storedDate = prefs.GetString(FIRST_DATE);
    const auto firstDate = engine::ParseDouble(storedDate);
    // An empty text is the normal first run; one that cannot be parsed gets a warning, then goes
    // the same way and is overwritten with the present instant.
    if (!firstDate && !storedDate.empty()) {
        engine::log::Warning("\"{}\" holds no instant, so the days played are counted from today", FIRST_DATE);
    }
    if (firstDate) {
        // Days are full 24-hour spans from the first instant, not calendar dates: 23 hours give 0
        // and 25 give 1. The absolute value keeps the span from going negative when the clock is
        // behind the stored date.
        const double seconds = std::abs(now - engine::DateTime::FromSecondsSince2000(*firstDate));
        daysSinceInstall = int(seconds / engine::DateTime::SECONDS_PER_DAY);
        if (daysSinceInstall <= prefs.GetInt(RETENT_DATE)) return;
        dayCount = prefs.GetInt(DAYS_PLAYED, 1);
        SetProperty(DAYS_PLAYED, std::to_string(dayCount));
        SetProperty("retent_type", std::to_string(daysSinceInstall));
        prefs.SetInt(RETENT_DATE, daysSinceInstall);
    } else {
        // The first run names the day before the count, a return day the other way round.
        SetProperty("retent_type", std::to_string(daysSinceInstall));
        SetProperty(DAYS_PLAYED, std::to_string(dayCount));
        prefs.SetString(FIRST_DATE, fmt::format("{}", now.SecondsSince2000()));
    }
    prefs.SetInt(DAYS_PLAYED, dayCount + 1);
}

}  // namespace services
