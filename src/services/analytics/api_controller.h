#pragma once

#include <string>

#include "core/collaborators.h"
#include "core/service.h"
#include "platform/analytics.h"
#include "services/analytics/legacy_client.h"

namespace services {

/// The three passes send the same four events, each under its own prefix.
enum class PassFamily { EventPass, ChristmasNight, EasterEP };

/// The analytics catalogue: one operation for each event or user property, so that every name is spelled here alone.
/// A `level` is a level's name: its chapter, id and stars joined by "_".
class APIController : public core::Service<APIController, core::LaterCopy::DestroysItself, LegacyClient>,
                      public core::AnalyticsStarter {
public:
    using Text = const std::string&;

    /// The name of the level being played or last chosen; empty before there is one.
    static std::string CurrentLevelName();

    // Economy and ads
    void LogEventEarnGold(int goldAmount, Text source);
    void LogEventSpentGold(int goldAmount, Text source);
    void LogEventEarnRuby(int rubyAmount, Text source);
    void LogEventSpentRuby(int rubyAmount, Text source);
    void LogEventPiggyBankTracking(int piggyLevel, int ruby);
    void LogEventShowAds(Text adsName);
    void LogEventAdsClick(Text adsName);
    void LogEventShowAdsReward(Text place);
    void LogEventViewFullAds();
    void LogEventShowAdsInter(Text place);
    void LogEventImpression_click(Text place);

    // Levels, boosters and tutorials
    void LogEventLevelStart(Text level);
    void LogEventLevelEnd(Text level);
    void LogEventLevelFaile();
    void LogEventUseItem(Text itemName, Text level);
    void LogEventUseVipItem(Text itemName, Text level);
    void LogEventUserPassLv(int levelId, int chapter);
    void LogEventFirstPlay();
    void LogEventTutStart();
    void LogEventTutComplete();
    void LogEventUserTutStartUpgrade();
    void LogEventUserTutCompleteUpgrade();

    // Events, quests, packs and purchases
    void LogGameEventClick(Text eventName);
    void LogGameEventAction(Text eventName);
    void LogEventMini(Text eventName, Text state);
    void LogAchievementClaim(int taskId);
    void LogDailyTaskClaim(int taskId);
    void LogEventShopBuySuccess(Text type, Text id);
    void FirstIAPEvent(Text productId, Text level);
    void LogEventFirstInapp(Text packageId);
    void LogEventYearBuySuccess(Text nameEvent);
    void LogBBQEventPackBuySuccess(Text nameEvent);

    // Passes
    void LogEventPassUserClickBuy(Text source, Text level, PassFamily pass = PassFamily::EventPass);
    void LogEventPassUserBuySuccess(Text level, PassFamily pass = PassFamily::EventPass);
    void LogEventPassClaimFreeItemLevel(Text source, PassFamily pass = PassFamily::EventPass);
    void LogEventPassClaimVipItemLevel(Text source, PassFamily pass = PassFamily::EventPass);
    void LogChristmasNightUserClickBuy(Text source, Text level) {
        LogEventPassUserClickBuy(source, level, PassFamily::ChristmasNight);
    }
    void LogChristmasNightUserBuySuccess(Text level) { LogEventPassUserBuySuccess(level, PassFamily::ChristmasNight); }
    void LogChristmasNightClaimFreeItemLevel(Text source) {
        LogEventPassClaimFreeItemLevel(source, PassFamily::ChristmasNight);
    }
    void LogChristmasNightClaimVipItemLevel(Text source) {
        LogEventPassClaimVipItemLevel(source, PassFamily::ChristmasNight);
    }
    void LogEasterEPUserClickBuy(Text source, Text level) {
        LogEventPassUserClickBuy(source, level, PassFamily::EasterEP);
    }
    void LogEasterEPUserBuySuccess(Text level) { LogEventPassUserBuySuccess(level, PassFamily::EasterEP); }
    void LogEasterEPClaimFreeItemLevel(Text source) { LogEventPassClaimFreeItemLevel(source, PassFamily::EasterEP); }
    void LogEasterEPClaimVipItemLevel(Text source) { LogEventPassClaimVipItemLevel(source, PassFamily::EasterEP); }

    // User properties
    void SetProperty(Text name, Text property);
    /// The player's paying-type label.
    std::string TypeUser() const;
    void LogPayingType();
    /// Reports, once for each new day, how long ago the game was installed and on how many days it was played.
    void SetUserProperty() override;

    void InitPublisherSdk() override;

private:
    using Parameters = platform::Analytics::Parameters;

    void OnRegister() override;
    void ReportRetention();
    void SendSoon(std::string name, Parameters parameters);
};

}  // namespace services
