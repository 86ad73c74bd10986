#include "core/config/firebase_service_controller.h"
#include "core/data/level_data_controller.h"
#include "core/data/player_classify_controller.h"
#include "core/live/event_2day_data_manager.h"
#include "core/live/event_stores.h"
#include "core/pref_keys.h"
#include "core/tool_helper.h"
#include "core_test.h"
#include "engine/assets.h"
#include "platform/local/local_cloud.h"

namespace core {
namespace {

using Configuration = CoreTest;
using platform::LocalRemoteConfig;
using platform::Prefs;

TEST_F(Configuration, RemoteValuesComeFromTheFileAndKeepOmittedDefaults) {
    driver.Files().Write(LocalRemoteConfig::FILE_NAME, R"({
        "piggy_bank": {"piggybank": {"level": 9}}, "event_data": "{}", "sale_pack": "", "showshopfull": " 1 ",
        "customer_data": 40, "ABtesting_data": "b", "ads_reward_data": {"AdsReward": []}})");
    driver.Restart();
    Enter();
    const auto& switches = PlayerClassifyController::Instance();
    EXPECT_EQ(switches.piggyBankData.piggybank.level, 9);
    EXPECT_TRUE(switches.piggyBankData.piggybank.piggyactive);
    EXPECT_EQ(switches.eventData.noelday.timeEnd, "22/2/2023");
    EXPECT_TRUE(switches.salePackData.isactive);
    EXPECT_EQ(Data().IsShowShop, 1);
    EXPECT_EQ(Data().customerPercent, 40);
    EXPECT_EQ(Prefs().GetString(pref::AB_TESTING), "b");
    EXPECT_GE(Data().adsRewardData.AdsReward.size(), 20u);
}

TEST_F(Configuration, GarbageUnderEveryKeyFallsBackAndCostsNothing) {
    Play("progress 2_5\nset gold 77");
    std::vector<std::string> keys{"customer_data", "res_config_2", "res_config_51", "level_1_1", "level_2_3"};
    for (const std::string& path : engine::GetAssets().List("config"))
        keys.push_back(std::filesystem::path(path).stem());
    driver.AllowError("remote configuration");

    for (const std::string& garbage : {std::string(R"({"items": [{"id": 1)"), std::string("[1, 2, 3, 4, 5, 6]"),
                                       std::string("just some words"), std::string(5000, '[')}) {
        std::map<std::string, std::string> values;
        for (const std::string& key : keys) values[key] = garbage;
        driver.Files().Write(LocalRemoteConfig::FILE_NAME, engine::json::Write(values));
        driver.Restart();
        Enter();
        Play("expect gold 77\nexpect keys 20");
        EXPECT_EQ(Data().Restaurants().size(), 17u);
        EXPECT_EQ(Data().customerPercent, 100);
        EXPECT_EQ(Data().GetAllItemIds().size(), 9u);
        EXPECT_EQ(ItemEasterEPDataController::Instance().Rows().size(), 30u);
    }
}

TEST_F(Configuration, WellFormedButUnplayableTextsFallBackToo) {
    driver.AllowError("remote configuration");
    Play(R"(remote res_config_1 {"id": 1, "levelProgressLock": [2000000000]}
            remote res_config_2 {"id": 2, "ingredients": [{"golds": [1, 2, 3], "upgradePrices": [0, -5, -5]}]}
            remote level_1_2 {"waves": ["1_9", "1", "1"], "limit": [77]}
            remote player_classify_data {"adsFullConditions": []})");
    SetRemote("item_event_pass_data", R"({"ItemEventPass": [{"ticketRequire": 1}]})");
    // The box events show three boxes at least.
    SetRemote("item_orange_harvest_datas", R"({"ItemOrangeHarvest": [{"levelCount": 1}, {"levelCount": 2}]})");
    EXPECT_NE(OrangeHarvestDataController::Instance().GetItemOrangeHarvestData(0)->levelCount, 1);
    EXPECT_EQ(Data().GetTotalLevelsPerRestaurant(1), 15);
    EXPECT_EQ(Data().GetTotalLevelsPerRestaurant(2), 30);
    EXPECT_NE(LevelDataController::Instance().GetLevelData(1, 2)->Limit(), 77);
    EXPECT_FALSE(PlayerClassifyController::Instance().GetAdsSettings().adsSettings.empty());
    EXPECT_EQ(ItemEventPassDataController::Instance().Rows().size(), 30u);
}

TEST_F(Configuration, ShortRemoteTextEndsTheRestaurants) {
    for (const auto& [text, count] : {std::pair{"{}", 2u}, {R"({"id":     3})", 3u}, {R"({"id":      3})", 17u}}) {
        SetRemote("res_config_3", text);
        EXPECT_EQ(Data().Restaurants().size(), count) << text;
    }
}

TEST_F(Configuration, ATextInTheLogStandsOnOneLineAndWholeUpToItsLimit) {
    std::vector<std::string> lines;
    const engine::log::Listener listener([&](engine::log::Level, const std::string& line) { lines.push_back(line); });
    auto& remote = engine::Use<LocalRemoteConfig>();
    const std::string longText = "[" + std::string(300, '1') + "]";
    const std::pair<std::string, std::string> cases[] = {
        {"", R"(Remote_CMP0: { "type": 0 })"},
        {"{\n\t\"type\":  1,\r\n  \"x\": \"a  b\"\n}\n", R"(Remote_CMP1: { "type": 1, "x": "a b" })"},
        {longText, "Remote_CMP1: " + longText.substr(0, 200) + "..."},
    };
    for (const auto& [value, line] : cases) {
        remote.Publish("Remote_CMP", value);
        lines.clear();
        FirebaseServiceController::Instance().GetRemoteCMPData();
        EXPECT_EQ(lines, std::vector{line}) << value;
    }
}

TEST_F(Configuration, FetchCompletesOfflineButNotWhenTheSuiteFails) {
    Play("offline\nrestart\nwait 0.5");
    EXPECT_TRUE(FirebaseServiceController::Instance().IsCompleted());
    Play("allow error Could not resolve all\nallow error cant fetch remote config");
    for (const char* step : {"dependencies", "fetch"}) {
        Play(fmt::format("setting cloud_fails {}\nrestart\nwait 0.5\nexpect energy 5", step));
        EXPECT_FALSE(FirebaseServiceController::Instance().IsCompleted()) << step;
    }
}

TEST_F(Configuration, LevelsAreCachedOnlyWhereTheyShouldBe) {
    auto& levels = LevelDataController::Instance();
    const LevelPtr cached = levels.GetLevelData(3, 7);
    Play(R"(remote level_3_7 {"waves": ["1", "2", "3"], "limit": [11, 22, 33]})");
    levels.LoadLevel(3, 7);
    EXPECT_EQ(levels.GetLevelData(3, 7), cached);
    for (const auto& [stars, limit] : {std::pair{0, 11}, {1, 22}, {2, 33}, {3, 33}}) {
        Data().SetLevelState(3, 7, stars);
        EXPECT_EQ(levels.currentLevel->Limit(), limit);
    }
    EXPECT_EQ(levels.currentLevel->GetCustomerAppearInterval(), 4);

    levels.LoadLevel(3, 700);
    EXPECT_EQ(levels.currentLevel->id, 7);
    EXPECT_EQ(levels.GetLevelData(3, 700), nullptr);

    EXPECT_EQ(levels.GetRecommendItemId(), 0);
    Play("progress 1_12");
    EXPECT_EQ(levels.GetRecommendItemId(), ItemType::Double_Coin);
}

TEST_F(Configuration, OnlyANewerVersionIsOffered) {
    driver.device.version = "2.10.1";
    for (const auto& [published, isNewer] : {std::pair{"2.9.5", false},
                                             {"2.10.1", false},
                                             {"2.10.2", true},
                                             {"", false},
                                             {"2.x.0", false},
                                             {"3.x.0", false},
                                             {"3.0", false},
                                             {"3.0.0.0", false}}) {
        Data().version.androidVersion = published;
        EXPECT_EQ(Data().CheckVersion(), isNewer) << published;
    }
}

TEST_F(Configuration, EventIsAvailableOnceJoinedAndUntilDoneOrOver) {
    const struct {
        TypeEvent2Day type;
        const char *joined, *done;
    } events[] = {{TypeEvent2Day::SuperChef, pref::HAS_SHOW_SUPER_CHEF, pref::SPC_DONE_EVENT},
                  {TypeEvent2Day::OrangeHarvest, pref::HAS_SHOW_ORANGE_HARVEST, pref::OH_DONE_EVENT},
                  {TypeEvent2Day::CollectHeart, pref::HAS_SHOW_COLLECT_HEART, pref::CH_DONE_EVENT},
                  {TypeEvent2Day::CollectPuzzle, pref::HAS_SHOW_COLLECT_PUZZLE, pref::PZ_DONE_EVENT}};
    const auto& manager = Event2DayDataManager::Instance();
    for (const auto& [type, joined, done] : events) {
        SCOPED_TRACE(joined);
        Play("clock 2059-12-31T23:59:00");
        EXPECT_FALSE(manager.IsAvailable(type));
        Prefs().SetInt(joined, 1);
        EXPECT_TRUE(manager.IsAvailable(type));
        Play("clock +60");
        EXPECT_FALSE(manager.IsAvailable(type));
        Play("clock -60");
        Prefs().SetInt(done, 1);
        EXPECT_FALSE(manager.IsAvailable(type));
    }

    Play("clock 2026-06-15T10:00:00\npref HasShowDiceEvent 1");
    EXPECT_FALSE(manager.IsAvailable(TypeEvent2Day::DiceEvent));
    Prefs().SetInt(pref::FIRST_TIME_START_DICE_EVENT, int(driver.clock.LocalNow().SecondsSince2000()));
    EXPECT_TRUE(manager.IsAvailable(TypeEvent2Day::DiceEvent));
    Play("clock +172800");
    EXPECT_FALSE(manager.IsAvailable(TypeEvent2Day::DiceEvent));
}

TEST_F(Configuration, EventsThatStateNothingHaveTheirDefaults) {
    const auto oranges = ItemOrangeHarvestDataDefault{.levelCount = 5};
    SetRemote("event_pass_data", "{}");
    SetRemote("item_orange_harvest_datas",
              fmt::format(R"({{"ItemOrangeHarvest": {}}})", engine::json::Write(std::vector(3, oranges))));
    EXPECT_EQ(EventPassDataController::Instance().GetLevelOpenEvent(), (LevelId{2, 5}));
    EXPECT_EQ(EventPassDataController::Instance().GetTimeForLimitEvent(), 1'728'000);
    EXPECT_EQ(OrangeHarvestDataController::Instance().GetLevelOpenEvent(), (LevelId{2, 4}));
    EXPECT_EQ(OrangeHarvestDataController::Instance().GetItemOrangeHarvestData(3), nullptr);
}

TEST(ToolHelper, ReadsDatesAndWritesDurations) {
    const std::pair<const char*, const char*> dates[] = {
        {"2024/1/5", "2024-01-05"},   {"  2024/01/05  23:59:59 ", "2024-01-05"},
        {"05-01-2024", "0001-01-01"}, {"2024/02/30", "0001-01-01"},
        {"22/2/2023", "0001-01-01"},  {"", "0001-01-01"}};
    for (const auto& [text, iso] : dates)
        EXPECT_EQ(ToolHelper::ToDateTime(text), engine::DateTime::ParseIso(iso)) << text;

    for (const auto& [seconds, text] : {std::pair{3725., "01:02:05"}, {90061., "01:01:01"}, {-5., "00:00:00"}}) {
        EXPECT_EQ(ToolHelper::GetTextTime(seconds), text);
    }
    EXPECT_EQ(DataController::GetHours(95400), 2);
    EXPECT_EQ(DataController::GetMinutes(3725), 2);
}

}  // namespace
}  // namespace core
