#include "core/data/event_data_controller.h"
#include "core/data/level_data_controller.h"
#include "core/data/player_classify_controller.h"
#include "core_test.h"

namespace core {
namespace {

using Progress = CoreTest;

PlayerClassifyController& Segments() {
    return PlayerClassifyController::Instance();
}

/// "W" is a win, "L" a loss and "c" a loss after a continue.
void PlayResults(std::string_view results) {
    for (char result : results) Segments().SaveGameResult(result == 'W', result == 'c');
}

constexpr const char* SMALL_RESTAURANT = R"({"id": 2, "keyRequired": 15, "levelProgressLock": [2, 7, 30],
    "shopUpgradeProgress": "7_2-1_2-7_3",
    "machines": [{"id": 1, "unlock": 9, "workTimes": [4, 3, 2], "upgradePrices": [0, 100, 200]}],
    "ingredients": [{"id": 7, "level": 1, "unlock": 1, "golds": [5, 6, 7], "upgradePrices": [0, 40, 80]},
                    {"id": 8, "level": 1, "unlock": 31, "golds": [8, 9, 10], "upgradePrices": [0, 50, 90]}]})";

TEST(Experience, FollowsTheCurve) {
    GameData save;
    for (const auto& [xp, level] : {std::pair{349, 1}, {350, 2}, {3509, 9}, {5561, 11}, {3510, 10}}) {
        save.xp = xp;
        EXPECT_EQ(save.Level(), level) << xp;
    }
    EXPECT_EQ(save.GetLevelUpExperience(), 2051);
    EXPECT_EQ(save.GetLevelRemainExperience(), 0);
}

TEST(Records, AnUpgradeOrAStarStoredTwiceReadsAsLastWritten) {
    // Only a damaged or foreign record repeats an id. Writing to another entry than the one read would take a paid
    // upgrade or a won star from the player, so a change reaches the entry that is read.
    GameData save;
    save.machineStates = {{100, 1}, {100, 1}};
    save.ingredientStates = {{7, 1}, {7, 1}};
    save.levelStates = {{1, 2, 0}, {1, 2, 0}};
    save.SetMachineState(100, 2);
    save.SetIngredientState(7, 3);
    save.SetLevelState(1, 2, 1);
    EXPECT_EQ(save.GetMachineState(100), 2);
    EXPECT_EQ(save.GetIngredientState(7), 3);
    EXPECT_EQ(save.GetLevelState(1, 2), 1);
}

TEST(Records, RewardMarksAndItemsKeepToTheirIndexAndBounds) {
    GameData save;
    save.SetRestaurantRewarded(3);
    EXPECT_EQ(save.restaurantRewardRecords, (std::vector{0, 0, 1}));
    EXPECT_EQ(std::tuple(save.HasRestaurantRewarded(2), save.HasRestaurantRewarded(3), save.HasRestaurantRewarded(4)),
              std::tuple(false, true, false));
    save.itemStates = {{ItemType::Pudding, 2}, {ItemType::Pudding, 2}};
    save.UseItem(ItemType::Pudding, 3);
    EXPECT_EQ(std::tuple(save.itemStates[0].quantity, save.itemStates[1].quantity), std::tuple(0, 0));
    EXPECT_TRUE(save.HasClaimFree(ItemType::IceCream));
    EXPECT_EQ(save.GetLevelState(4, 4), 0);
    EXPECT_EQ(save.levelStates.size(), 1u) << "asking about a level gives it an entry";
}

TEST_F(Progress, TheReportsCountTheFirstLevelsOfTheSecondRestaurantFromTheirThird) {
    Play("progress 1_15");
    EXPECT_EQ(Data().GetMaxPassedLevelToInt(), 16);
    Data().SetLevelState(2, 3, 1);
    EXPECT_EQ(Data().GetMaxPassedLevelToInt(), 17) << "18 while 2_1 has no star";
    Data().SetLevelState(2, 1, 1);
    EXPECT_EQ(Data().GetMaxPassedLevelToInt(), 18);
    EXPECT_EQ(DataController::LevelChange(18, 1), 566);
}

TEST_F(Progress, TierFollowsTheLastResults) {
    const std::pair<const char*, int> cases[] = {
        {"WWWW", Tier::Normal},     {"WWWWW", Tier::Hard},        {"WWWWWLL", Tier::Hard},
        {"WWWWWLLL", Tier::Normal}, {"WWWWWLLLLL", Tier::Normal}, {"WWWWWLLLLLL", Tier::Easy},
        {"LLL", Tier::Normal},      {"LLLL", Tier::Easy},         {"ccc", Tier::Easy},
        {"ccLc", Tier::Normal},     {"LLLLLLLLL", Tier::Easy},    {"LLLLW", Tier::Normal},
    };
    for (const auto& [results, tier] : cases) {
        Data().ResetData();
        Data().currentChapter = 2;
        PlayResults(results);
        EXPECT_EQ(Segments().GetPlayerTier(), tier) << results;
    }
    Data().ResetData();
    Data().currentChapter = 1;
    PlayResults("LLLL");
    Play("expect tier 0\nexpect gameResultRecords [-1,-1,-1,-1,-1]");
}

TEST_F(Progress, EasyTierPaysMoreCooksFasterAndWaitsLongerUntilARelaunch) {
    SetRemote("res_config_2", SMALL_RESTAURANT);
    SetRemote("level_2_1", R"({"waves": ["1", "1", "1"]})");
    const auto figures = [] {
        Data().currentChapter = 2;
        return std::tuple(Data().GetFoodValue({7, 8}), Data().GetMachineWorkTime(1),
                          LevelDataController::Instance().GetLevelData(2, 1)->GetCustomerWaitTime());
    };
    EXPECT_EQ(figures(), std::tuple(13, 4.f, 30));
    PlayResults("WWWWW");
    EXPECT_EQ(figures(), std::tuple(13, 4.6f, 25));
    PlayResults("LLLLLLL");
    EXPECT_EQ(figures(), std::tuple(19, 2.8f, 35));
    EXPECT_EQ(Data().GetMachineWorkTime(1, true), 4);

    auto& events = EventDataController::Instance();
    events.currentChapter = 51;
    const IngredientData& ingredient = events.GetRestaurantById(51)->ingredients.front();
    EXPECT_EQ(events.GetFoodValue({ingredient.id}), ingredient.golds.front());

    playtest::WriteSaveNow();
    driver.Restart();
    Enter();
    EXPECT_EQ(figures(), std::tuple(13, 4.f, 30));
}

TEST_F(Progress, FifteenthKeyOpensTheSecondRestaurant) {
    Play("progress 1_14");
    EXPECT_FALSE(Data().IsRestaurantUnlocked(2));
    EXPECT_EQ(Data().GetMaxPassedLevelToInt(), 14);
    Play("progress 1_15");
    EXPECT_TRUE(Data().IsRestaurantUnlocked(2));
    EXPECT_EQ(Data().GetHighestRes(), 2);
    Play("progress 17_40\nexpect keys 565");
    EXPECT_EQ(Data().GetHighestRestaurant(), 17);
    EXPECT_EQ(Data().GetMaxPassedLevelToInt(), 565);
    EXPECT_FALSE(Data().IsRestaurantUnlocked(18));
    EXPECT_EQ(DataController::LevelChange(3, 1), 46);
    EXPECT_EQ(DataController::LevelChange(19, 1), 0);
}

TEST_F(Progress, LevelsArePlayedInRoundsAndKeysComeFirst) {
    Play("progress 1_5");
    EXPECT_EQ(Data().GetNextLevel(1), 6);
    for (int level = 6; level <= 15; ++level) Data().SetLevelState(1, level, 1);
    EXPECT_EQ(Data().GetNextLevel(1), 1);
    EXPECT_EQ(Data().GetFocusKeyLevel(1), 11) << "its key takes two stars";
    EXPECT_FALSE(Data().IsItemUnlocked(ItemType::Double_Coin));
    Data().SetLevelState(1, 11, 7);
    EXPECT_EQ(Data().GetLevelState(1, 11), 3);
    EXPECT_TRUE(Data().IsItemUnlocked(ItemType::Double_Coin));
    EXPECT_EQ(Data().GetItemUnlockMessage(ItemType::IceCream),
              "Unlocks at level 10 of " + Data().GetRestaurantById(1)->restaurantName);
}

TEST_F(Progress, UpgradesAreUnlockedPricedAndRecommended) {
    SetRemote("res_config_2", SMALL_RESTAURANT);
    driver.AllowError("Cant find this machine");
    Data().currentChapter = 2;
    EXPECT_FALSE(Data().IsMachineUnlocked(1, 8));
    EXPECT_TRUE(Data().IsMachineUnlocked(1, 9));
    EXPECT_FALSE(Data().IsIngredientUnlocked(8, 30));
    for (int level = 1; level <= 30; ++level) Data().SetLevelState(2, level, 1);
    for (int ask = 0; ask < 2; ++ask) EXPECT_TRUE(Data().IsIngredientUnlocked(8, 1));
    EXPECT_THAT(Data().DataUpgrade().listUpgrade, testing::ElementsAre(8));

    Data().SetGold(45);
    EXPECT_THAT(Data().GetAllUpgradeableIngredients(), testing::ElementsAre(7));
    EXPECT_EQ(Data().GetRecommendUpgradeId(), 7);
    Data().SetIngredientLevel(7, 2);
    EXPECT_EQ(Data().GetRecommendUpgradeId(), 1);
    EXPECT_EQ(Data().GetRecommendIngredientUpgradeId(), 7);
    EXPECT_EQ(Data().GetIngredientUpgradeCost(7), 80);
    Data().SetIngredientLevel(7, 3);
    Data().SetMachineLevel(1, 3);
    EXPECT_EQ(Data().GetRecommendUpgradeId(), -1);
    EXPECT_EQ(Data().GetIngredientUpgradeCost(7), 1'000'000);
    EXPECT_EQ(Data().GetMachineUpgradeCost(1), 10'000'000);
    EXPECT_EQ(Data().GetMachineNextLevelWorkTime(1), 2);
}

TEST_F(Progress, SegmentsFollowSpendingAndKeys) {
    const struct {
        const char* reached;
        float spend;
        int payer, pack;
        const char* label;
    } cases[] = {{"1_14", 0, 0, 0, "f1"},     {"2_19", 0, 1, 1, "f2"},        {"2_20", 0, 2, 1, "f3"},
                 {"2_20", -1, 0, 0, "f1"},    {"2_20", 3, 3, 2, "i1"},        {"2_20", 5.99f, 4, 3, "i3"},
                 {"2_20", 300, 4, 3, "i150"}, {"2_20", 300.01f, 4, 3, "i300"}};
    for (const auto& each : cases) {
        playtest::SetProgress(*LevelId::Parse(each.reached));
        Data().SetUserIapValue(each.spend);
        Segments().UpdatePlayerClassifyLevel();
        EXPECT_EQ(Data().PayingType(), each.label);
        EXPECT_EQ(Segments().GetPlayerClassifyLevel(), each.payer) << each.label;
        EXPECT_EQ(Segments().GetPlayerClassifyLevelForPack(), each.pack) << each.label;
    }
}

TEST_F(Progress, OnlyListedDevicesAreDevelopers) {
    SetRemote("deviceid_data", R"({"deviceId": ["", "TEST-DEVICE"]})");
    EXPECT_FALSE(Data().IsRestaurantUnlocked(9));
    SetRemote("deviceid_data", R"({"deviceId": ["test-device"]})");
    EXPECT_TRUE(Data().IsRestaurantUnlocked(9));
    EXPECT_TRUE(Data().isTester);
    EXPECT_EQ(Data().GetTotalKeyGranted(), 645);
}

}  // namespace
}  // namespace core
