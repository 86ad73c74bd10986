/*
 * Maps each kind of configuration to a lookup key and hands it out as text that the caller parses.
 * Most getters go through Get, which joins the key and the result of Remote in a ConfigText, while
 * GetAdsRewardData builds its text from the key alone. The level and restaurant getters take their
 * key from the caller, and four settings come back as plain strings. Beside the getters the class
 * holds a completion flag, a cloud sign-in pointer and the remote CMP data.
 */
#pragma once

#include <string>

#include "core/config/app_config.h"
#include "core/config/config_text.h"
#include "core/service.h"

namespace platform {
// A declaration is enough here, since the class only holds and returns a pointer to it. Code that
// calls its methods needs the full definition.
class CloudAuth;
}

namespace core {

/// Where all configuration is read. It fetches the remote values once in each run; no getter waits for that, and
/// each falls back to the built-in text:
///
///     auto packs = FirebaseServiceController::Instance().GetIAPPacksData().Parse<Packs>();
class FirebaseServiceController : public Service<FirebaseServiceController, LaterCopy::StaysInert> {
public:
    static constexpr const char* LEVELS_FOLDER = "LevelsData";
    static constexpr const char* EVENT_LEVELS_FOLDER = "Events/LevelsData";

    /// A fetch has ended without fault in this run.
    bool IsCompleted() const { return isCompleted; }
    // Returns a reference to the member, not a copy, so a caller that holds on to it sees later
    // changes.
    const RemoteCMPData& RemoteCMP() const { return remoteCMPData; }
    /// Null until the cloud suite is known to be available.
    platform::CloudAuth* GetFirebaseAuth() const { return firebaseAuth; }
    void SignOutAuth();

    // The string in each of these getters is the key of the lookup, so changing it cuts the getter
    // off from the text stored under the old one. Each call looks the text up again, and a caller
    // that needs the parsed result often should keep it.
    ConfigText GetPlayerClassifyData() const { return Get("player_classify_data"); }
    ConfigText GetNewUpdateData() const { return Get("new_update"); }
    ConfigText GetEventData() const { return Get("event_data"); }
    ConfigText GetPiggyBankData() const { return Get("piggy_bank"); }
    ConfigText GetLuckySpinData() const { return Get("lucky_spin"); }
    ConfigText GetBbqEventData() const { return Get("bbq_event_data"); }
    ConfigText GetDiceEventData() const { return Get("dice_event_data"); }
    ConfigText GetSalePackData() const { return Get("sale_pack"); }
    ConfigText GetReviewIOSData() const { return Get("review_ios"); }
    // The key has a "not" that the method's name leaves out, so the name alone does not tell the
    // sense of the value.
    ConfigText GetLevelBackToMainData() const { return Get("level_not_back_to_main"); }
    ConfigText GetLevelButtonPauseData() const { return Get("show_button_pause"); }
    ConfigText GetLeveRateUpData() const { return Get("show_app_review_at_level"); }
    ConfigText GetEvent2DayData() const { return Get("event_2day"); }
    ConfigText GetCheckInternetConfigDataData() const { return Get("internet_config"); }
    ConfigText GetVersionApp() const { return Get("version_data"); }
    ConfigText GetExtraJobData() const { return Get("extrajob_data"); }
    // Like its neighbours this returns configuration text under a key, not a ready id string.
    ConfigText GetDeviceId() const { return Get("deviceid_data"); }
    ConfigText GetEventPassData() const { return Get("event_pass_data"); }
    ConfigText GetItemEventPassData() const { return Get("item_event_pass_data"); }
    ConfigText GetItemOrangeHarvest() const { return Get("item_orange_harvest_datas"); }
    ConfigText GetChristmasNightData() const { return Get("christmas_night_data"); }
    ConfigText GetItemChristmasNightData() const { return Get("item_christmas_night_data"); }
    ConfigText GetEasterEPData() const { return Get("easter_event_pass_data"); }
    ConfigText GetItemEasterEPData() const { return Get("item_easter_event_pass_data"); }
    ConfigText GetIAPPacksData() const { return Get("iap_packs"); }
    // The capital letter is part of the key, though the keys around it are all in lower case.
    ConfigText GetChristmasEvent() const { return Get("Christmas_data"); }
    ConfigText GetDailyRewardData() const { return Get("daily_reward_data"); }
    ConfigText GetMonthlyRewardData() const { return Get("monthly_reward_data"); }
    ConfigText GetCollectHeartData() const { return Get("collect_heart_data"); }
    ConfigText GetItemCollectHeartData() const { return Get("item_collect_heart_data"); }
    ConfigText GetSuperChefData() const { return Get("super_chef_data"); }
    ConfigText GetItemSuperChefData() const { return Get("item_super_chef_data"); }
    ConfigText GetItemNameData() const { return Get("item_name_data"); }
    ConfigText GetItemsData() const { return Get("item_config"); }
    ConfigText GetItemCollectPuzzle() const;
    ConfigText GetAchivement() const;
    ConfigText GetRemoteCMPData() const;
    /// Never remote.
    ConfigText GetAdsRewardData() const { return ConfigText("ads_reward_data"); }

    /// By "level_2_5" and by "res_config_2".
    ConfigText GetLevelData(const std::string& key) const;
    ConfigText GetEventLevelData(const std::string& key) const;
    ConfigText GetRestaurantData(const std::string& key) const;
    ConfigText GetEventRestaurantData(const std::string& key) const;

    // Plain values.
    std::string GetABtestingIndex() const;
    std::string GetABTestShop() const;
    std::string GetRateConfig() const;
    std::string GetCustomerData() const;

private:
    void OnRegister() override;
    engine::Sequence IEStart();
    void InitFirebase();
    void OnFetchCompleted(const std::string& fault);
    void ActOnFetchStatus();
    // The key is used twice: to look up the remote text, and as the name that ConfigText receives
    // with it.
    ConfigText Get(const std::string& key) const { return ConfigText(key, Remote(key)); }
    std::string Remote(const std::string& key) const;
    std::string RemoteOr(const std::string& key, std::string fallback) const;

    // False from construction, so IsCompleted has an answer even before a fetch has begun.
    bool isCompleted = false;
    // The class declares no destructor, so destroying the controller does not delete what this
    // points to. Callers must test for null before use.
    platform::CloudAuth* firebaseAuth = nullptr;
    RemoteCMPData remoteCMPData;
};

}  // namespace core
