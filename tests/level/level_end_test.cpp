#include "core/data/player_classify_controller.h"
#include "core/live/event_icon.h"
#include "core/ui_controller.h"
#include "level/boosters/pudding_item_controller.h"
#include "level/collaborators.h"
#include "level/level_test.h"
#include "level/panels/end_game_item_panel.h"
#include "level/panels/game_play_buy_item_panel_controller.h"
#include "level/panels/game_play_buy_ruby.h"
#include "level/results/lose_panel_controller.h"
#include "level/results/win_panel_controller.h"
#include "platform/preferences.h"
#include "services/ads/ads_controller.h"

namespace level {
namespace {

namespace Item = core::ItemType;
using core::CookingMessageType;
using core::Data;
using testing::ElementsAre;

class LevelEnd : public LevelTest {
protected:
    static constexpr const char* ONE_SECOND = R"("limit":[1,1,1])";

    void SetUp() override {
        LevelTest::SetUp();
        for (int id : {Item::Add_Seconds, Item::Add_Customers, Item::Second_Chance}) Data().ClaimFree(id);
    }

    void Lose(const std::string& level = "1_15") {
        Open(ONE_SECOND, level);
        Play("tap close\nuntil tappable replay");
    }

    /// Both fingers land in the same frame.
    void TapTwice(std::string_view name) {
        driver.WaitUntil([&] { return driver.Reach(name).has_value(); }, name);
        const engine::Vec2 point = *driver.Reach(name);
        for (int tap = 0; tap < 2; ++tap) {
            engine::GetInput().Press(point);
            engine::GetInput().Release(point);
        }
        driver.Step();
    }
};

using Continues = LevelEnd;

TEST_F(LevelEnd, AWinHandsItsRewardsToTheHomeScreenAndFeedsTheEvents) {
    Play(
        "pref HasShowOrangeHarvest 1\npref HasShowCollectHeart 1\npref HasShowCollectPuzzle 1\npref HasShowDiceEvent "
        "1");
    Play("pref HasShowSuperChef 1\npref HasShowEventPass 1\npref 1.151 2\nbooster 120000");
    Open(R"("objectiveType":[2],"objective":[1],"limitType":[2],"limit":[1],"waves":["111","1","1"],"gemreward":[2])");
    Inbox wins(CookingMessageType::OnWinGame);
    Play("repeat 3 serve\nuntil visible win_panel");

    EXPECT_EQ(Levels().collectedGold, 10 + 5);  // a heart and a streak of three, whatever the dishes were worth
    EXPECT_EQ(Levels().collectedRuby, 2);
    EXPECT_EQ(Levels().playedLevelData->result, core::PlayedLevelData::WON);
    EXPECT_THAT(Levels().playedLevelData->UsedBoosterList, ElementsAre(Item::Instant_Cook));
    EXPECT_TRUE(Levels().Items().empty());
    EXPECT_EQ(wins.messages.size(), 1);
    EXPECT_FALSE(platform::Prefs().HasKey("1.151"));
    Play("expect pref oh_CountLevelPlay 3\nexpect pref PointUser 3\nexpect pref ch_CountLevelPlay 1");
    Play("expect pref pz_CountLevelPlay 1\nexpect pref DiceEventNumberNormalDice 1\nexpect pref ep_CountLevelPlay 3");
    Play("expect stars.1_15 0");
}

TEST_F(LevelEnd, ALossIsFiledUnderItsLimitOrItsCondition) {
    const std::pair<const char*, int> cases[]{
        {R"("limit":[1])", 3},
        {R"("limitType":[2],"limit":[1],"customerWaitTime":[1])", 4},
        {R"("limit":[1],"conditionType":[1])", Item::Anti_OverCook},  // kept, and still named
    };
    for (const auto& [rules, loseType] : cases) {
        Open(rules);
        Play("tap close\nuntil visible lose_panel");
        EXPECT_EQ(Levels().playedLevelData->loseType, loseType) << rules;
    }
    Play("expect pref 1.151 3\nexpect pref CanShowUpgrade 1");
}

// With most of the minute left, the first broken rule ends the play, and both the offer and the loss name it.
TEST_F(LevelEnd, AThrownDishOrAHungryCustomerLosesByTheCondition) {
    const struct {
        const char* rules;
        std::function<void()> breakRule;
        const char* reason;
        int loseType;
    } cases[]{
        {R"("conditionType":[2])",
         [&] {
             Play("wait 1");
             Food& toast = Cook(TOAST);
             toast.OnClick();
             driver.Wait(0.3);
             toast.OnClick();
             EXPECT_EQ(Game().Tally().throwFoods.size(), 1);
         },
         "Oh no, some food was thrown away!", Item::AutoServe},
        {R"("conditionType":[3],"customerWaitTime":[1])", [&] { Play("until seated 1"); },
         "Oh no, a customer has left hungry!", Item::Second_Chance},
    };
    for (const auto& [rules, breakRule, reason, loseType] : cases) {
        SCOPED_TRACE(rules);
        Open(rules);
        breakRule();
        const double broken = engine::Time().game;
        Play(fmt::format("until label {}\nexpect frozen", reason));
        EXPECT_LT(engine::Time().game - broken, 5);
        Play("tap close\nuntil visible lose_panel");
        EXPECT_EQ(Levels().playedLevelData->loseType, loseType);
    }
}

// A level asks for at least one of something, so it is enough that no kitchen earns anything by itself.
TEST_F(LevelEnd, APlayerWhoDoesNothingWinsNowhere) {
    Play("progress 17_40");
    for (const auto& restaurant : Data().Restaurants()) {
        Play(fmt::format("level {}_{}", restaurant.id, Data().GetTotalLevelsPerRestaurant(restaurant.id)));
        driver.WaitUntil([] { return engine::Time().scale == 0; }, "the level's end", 600);
        EXPECT_EQ(Game().ObjectiveGain(), 0) << restaurant.id;
        Play("tap close\nuntil visible lose_panel");
    }
}

// A piggy bank of the first level holds 120, and a win adds 24, from one less to two more. A bank that fills starts
// its timer, unless a timer runs already.
TEST_F(LevelEnd, ThePiggyBankFillsAndThenStartsItsTimer) {
    const struct {
        int rubies, timer, lowest, highest, timerAfter;
    } cases[]{{0, 0, 23, 26, 0}, {110, 0, 120, 120, 7200}, {110, 100, 120, 120, 100}};
    for (const auto& [rubies, timer, lowest, highest, timerAfter] : cases) {
        Play(fmt::format("set pbRuby {}\nset pbTimeDuration {}", rubies, timer));
        Open();
        Play("complete\nuntil tappable continue");
        EXPECT_THAT(Data().PbRuby(), testing::AllOf(testing::Ge(lowest), testing::Le(highest))) << rubies;
        EXPECT_EQ(Data().PbTimeDuration(), timerAfter) << rubies;
    }
}

// A pass's badge swells its "+" at once, holds it a moment and then settles.
TEST_F(LevelEnd, TheWinPanelsPassBadgeHoldsItsSwellBeforeItSettles) {
    Play("pref HasShowEventPass 1\npref EnergyRevert 1");
    Open();
    Play("complete\nuntil visible win_panel");
    const engine::Object& plus = *engine::FindObject("pass_badge")->Children().back();
    driver.Wait(0.45);
    EXPECT_NEAR(plus.scale.x, 1.5, 0.01);
    driver.Wait(0.5);
    EXPECT_NEAR(plus.scale.x, 1, 0.01);
}

TEST_F(LevelEnd, AnEarlyWinMayGoStraightToTheNextTry) {
    core::PlayerClassifyController::Instance().levelBackNotMain.level = "3";
    Play("set energy 2");
    Open();
    Play("complete\ntap continue\nuntil visible goal_card\nexpect stars.1_15 1\nexpect energy 3");
    EXPECT_EQ(Levels().collectedGold, 0);
    EXPECT_FALSE(Levels().lastestPassedLevel);
}

TEST_F(LevelEnd, ReplayCostsOneEnergyAndKeepsUnlimitedBoosters) {
    Data().AddUnlimited(Item::Anti_OverCook, 30);
    Lose();
    TapTwice("replay");
    engine::Find<LosePanelController>()->OnClickReplay();
    Play("until visible goal_card\nexpect energy 4");
    EXPECT_THAT(Levels().Items(), ElementsAre(Item::Anti_OverCook));

    Play("set energy 0");
    Lose();
    Play("tap replay\nwait 2\nexpect visible energy_panel\nback\nuntil tappable replay");
}

// Once the lose panel has settled, its decoration goes on moving and its title holds still.
TEST_F(LevelEnd, TheLosePanelsTitlePlaysItsIdleOnceWhileTheDecorationLoops) {
    Lose();
    const engine::Object& panel = engine::Find<LosePanelController>()->GetObject();
    std::map<std::string, int> idleEnds;
    for (const std::string part : {"title", "decor"}) {
        engine::Rig& rig = *panel.FindChild(part)->Get<engine::Rig>();
        rig.onComplete.Connect(rig, [&idleEnds, part](const std::string& clip) {
            if (clip == "idle_lose") ++idleEnds[part];
        });
    }
    Play("wait 8");
    EXPECT_EQ(idleEnds["title"], 1);
    EXPECT_GT(idleEnds["decor"], 1);
}

TEST_F(LevelEnd, OnlyALevelWithoutStarsCostsAnOrangeLife) {
    Play("pref HasShowOrangeHarvest 1\npref oh_CountLevelLose 3\npref oh_CountLevelPlay 90\npref of_claimReward 1");
    const auto water = [] { return engine::FindObject("water")->Get<engine::Rig>()->Skin(); };
    Lose("1_14");
    Play("wait 1.5\nexpect label 30/100");
    EXPECT_EQ(water(), "3");
    Play("wait 1\nexpect pref oh_CountLevelLose 3");

    Lose();
    Play("wait 2.5");
    EXPECT_EQ(water(), "2");

    Play("pref oh_CountLevelLose 1");
    Lose();
    Play("until label 0/100\ntap replay\nexpect pref oh_CountLevelLose 3\nexpect pref oh_CountLevelPlay 60");
}

// Leaving the lose panel waters a dry orange tree even when there is no energy for another try.
TEST_F(LevelEnd, ALossEndsTheWinStreakAndRefillsTheLastLifeEvenWithoutEnergy) {
    Play("task 4 33314\nfeed 33314 2\nset energy 0");
    Play("pref HasShowOrangeHarvest 1\npref oh_CountLevelLose 1\npref oh_CountLevelPlay 12");
    const auto streak = [] { return core::FindTask(Data().GetDailyTaskrogressDatas(), 33314)->Progress; };
    ASSERT_EQ(streak(), 2);
    Lose();
    EXPECT_EQ(streak(), 0);
    Play("until label 0/60\ntap replay\nwait 1\nexpect visible energy_panel");
    Play("expect pref oh_CountLevelLose 3\nexpect pref oh_CountLevelPlay 0\nexpect energy 0");
}

TEST_F(LevelEnd, AnEventLevelIsMarkedInItsOwnStoreAndNeverPaused) {
    Open("", "51_7");
    Play("complete\nuntil tappable continue\nback\nminimise 1\nwait 0.5\nexpect not visible pause_panel");
    Play("expect label 6\nexpect label 10\nexpect stars.51_7 1");
    EXPECT_EQ(Data().GetLevelState(51, 7), 0);
    EXPECT_EQ(Levels().collectedGold, 0);

    Lose("51_5");
    Play("tap replay\nif visible ad_close: tap ad_close\nuntil visible goal_card\nexpect energy 4");
}

TEST_F(LevelEnd, LeavingTheAppPausesUnlessAnAdIsUp) {
    Open();
    Game().SetShowAds(true);
    Play("wait 5\nminimise 1\nexpect not frozen");
    Game().SetShowAds(false);
    Play("minimise 1\nexpect frozen\nback\nwait 0.3\nexpect not frozen");
}

TEST_F(Continues, ABoughtOneIsPaidForOnceAndOnlyWithEnoughRubies) {
    const int price = Data().GetItemUnitPrice(Item::Add_Customers);
    Open(R"("limitType":[2],"limit":[1],"waves":["1","1","1"],"customerWaitTime":[1])");
    Play("tap buy_item\nuntil visible ruby_shop");
    engine::Find<GamePlayBuyRuby>()->ShowRewardPanel(2 * price);
    EXPECT_EQ(Data().Ruby(), 2 * price);
    Play("tap claim_rubies\nuntil not visible ruby_shop");

    TapTwice("buy_item");
    EXPECT_EQ(Data().Ruby(), price);
    EXPECT_EQ(Data().GetItemQuantity(Item::Add_Customers), 0);
    EXPECT_EQ(core::UIController::Instance().StackLenght(), 0);
    Play("wait 1\nuntil visible buy_or_watch_panel");
    EXPECT_EQ(Game().Tally().totalServerCustomer, 4);
}

// Once the gift is claimed, the plain offer is for a player who owns some and may watch no more videos; the other
// offers its video while the quota lasts, and sells a piece to a player who owns none.
TEST_F(Continues, TheOfferFollowsWhatIsOwnedAndTheVideosLeft) {
    auto& ads = services::AdsController::Instance();
    const struct {
        int owned;
        bool videosLeft;
        const char *panel, *button;
    } cases[]{{2, false, "use_item_panel", "use_item"},
              {2, true, "buy_or_watch_panel", "use_item"},
              {0, false, "buy_or_watch_panel", "buy_item"}};
    for (const auto& [owned, videosLeft, panel, button] : cases) {
        SCOPED_TRACE(panel);
        ads.ResetAdsCount(EndGameItemPanel::ADS_NAME);
        for (int video = 0; !videosLeft && video < 10; ++video) ads.OnWatchAdsCompleted(EndGameItemPanel::ADS_NAME);
        Play(fmt::format("set item.100200 {}\nset ruby 47", owned));
        Open(ONE_SECOND);
        Play(fmt::format("until visible {}", panel));
        if (std::string_view(panel) == "buy_or_watch_panel") {
            Play("expect label 47");  // the balance stands there from the popup's first frame
            Play(fmt::format("expect {}tappable watch_ad", videosLeft ? "" : "not "));
        }
        Play(fmt::format("expect tappable {}", button));
        Play("tap close\nuntil visible lose_panel");
    }
}

// Between the gift's page and the offer that follows it the game stands frozen with no panel up; a pause taken then
// would thaw the game under the offer.
TEST_F(Continues, APauseWhileTheGameStandsFrozenBeforeAnOfferLeavesItFrozen) {
    for (auto& state : Data().GetGameData().itemStates) state.hasClaimFree = state.id != Item::Add_Seconds;
    Open(ONE_SECOND);
    Play("until visible free_item_panel\ntap claim_gift\nback\nwait 0.1\nback");
    Play("until visible use_item_panel\nwait 1\nexpect frozen");
}

TEST_F(Continues, AVideoGivesTenSecondsButOnlyWhenWatchedToTheEnd) {
    Open(ONE_SECOND);
    Play("tap watch_ad\ntap ad_close\nwait 1\nexpect frozen");
    Play("tap watch_ad\nwatch ad\nuntil label 10");
}

TEST_F(Continues, ASecondChanceRescuesWhatBurnedAndRearmsTheNotice) {
    Play("set item.100300 1");
    Open(R"("conditionType":[1])");
    Inbox violations(CookingMessageType::OnConditionViolate);
    Play("wait 1\ntap toast_holder\nuntil text some food has burned\ntap use_item\nwait 4\nexpect not frozen");
    EXPECT_TRUE(Game().Tally().burnedFoods.empty());
    Play("until frozen");
    EXPECT_EQ(violations.messages.size(), 2);
}

TEST_F(Continues, APuddingBoughtInPlayIsUsedAtOnce) {
    Play("set ruby 100");
    Open();
    Play("until seated 1\ntap pudding\nexpect frozen");
    TapTwice("buy_item");
    Play("wait 3\nexpect item.101000 2\nexpect patience 30 30");
    EXPECT_EQ(Data().Ruby(), 100 - Data().GetItemCost(Item::Pudding));
}

// Whatever freezes the game covers the pudding, so it is not tapped then; asked all the same, it still offers some, and
// the offer's close lets the game run again.
TEST_F(Continues, APuddingAskedForWhileTheGameStandsStillOffersSomeAllTheSame) {
    Play("set item.101000 0");
    Open();
    Play("until seated 1\ntap pause\nexpect not tappable pudding\ntap resume\nwait 0.5");
    engine::Time().scale = 0;
    engine::Find<PuddingItemController>()->OnClickPudding();
    Play("expect visible buy_item_panel\ntap close\nwait 0.5\nexpect not frozen");
}

// Beside its time it still says whether any are owned and whether the level recommends it.
TEST_F(Continues, AnUnlimitedBoosterShowsItsTimeAndCannotBeTicked) {
    constexpr const char* NO_BURN_FOR_HEARTS = R"("objectiveType":[2,2,2],"conditionType":[1,1,1])";
    Play("progress 2_4");
    Data().AddUnlimited(Item::Anti_OverCook, 123);
    for (const auto& [owned, rules, time, shows] :
         {std::tuple{1, "", "122:59", "not visible booster_plus_100000\nexpect not visible"},
          {0, NO_BURN_FOR_HEARTS, "122:5", "visible booster_plus_100000\nexpect visible"}}) {
        SCOPED_TRACE(owned);
        Play(fmt::format("set item.100000 {}", owned));
        Open(rules, "2_5");
        Play(fmt::format("tap pause\nuntil text {}\nexpect {} booster_tip_100000", time, shows));
        Play("tap booster_100000\nwait 0.5\nexpect not visible buy_item_panel\ntap resume");
        Play(fmt::format("expect item.100000 {}", owned));
        EXPECT_TRUE(Levels().Items().empty());
    }
    // A booster that is ticked stays recommended.
    Play("set item.110000 1");
    Open("", "2_5");
    Play("tap pause\nexpect visible booster_tip_110000\ntap booster_110000\nwait 0.5\nexpect visible booster_tip_110000");
    // One that runs unlimited is chosen by the way into the level, even before this restaurant unlocks it, and keeps
    // its lock.
    Data().AddUnlimited(Item::Instant_Cook, 2);
    Levels().AddItem(Item::Instant_Cook);
    Open("", "2_5");
    Play("tap pause\nuntil text 01:5\nexpect visible booster_lock_120000\nexpect not label Level 8");
}

// The pause panel names the try that is played, and its button waits for the level before the configured one.
TEST_F(LevelEnd, ThePausePanelNamesTheTryAndItsButtonWaitsForTheConfiguredLevel) {
    SetRemote("show_button_pause", R"({"level":"3"})");
    for (const auto& [stars, isShown] : {std::pair{0, false}, {1, true}}) {
        Play(fmt::format("set stars.1_2 {}", stars));
        Open();
        Play(fmt::format("wait 1\nexpect {}visible pause", isShown ? "" : "not "));
    }
    Play("set stars.1_12 2");
    Open("", "1_12");
    Play("wait 1\ntap pause\nexpect text 12-3");
}

// A quit in the second after the limit, while the level winds down, is still no end: the level stands still while the
// home screen loads, and nothing counts it as won.
TEST_F(LevelEnd, AQuitAsTheLevelWindsDownGivesItNoResult) {
    Play("progress 2_4");
    Open(R"("objectiveType":[3],"objective":[1],"limit":[4])", "2_5");
    Inbox ends(CookingMessageType::OnGameEnd);
    Play("until seated 1\nserve");
    driver.WaitUntil([] { return !Game().IsPlaying(); }, "the limit");
    const std::vector<int> results = Data().GetGameData().gameResultRecords;
    Play("wait 0.9\ntap pause\ntap exit_level\ntap confirm_quit\nuntil scene MainMenu");
    EXPECT_TRUE(ends.messages.empty());
    EXPECT_EQ(Data().GetGameData().gameResultRecords, results);
    EXPECT_FALSE(Levels().playedLevelData);
}

// While the orange harvest runs, the warning's Quit costs the tree one drop of water, however many fingers press it.
TEST_F(LevelEnd, TheOrangeWarningsQuitCostsOneDropForTwoTaps) {
    Play("progress 2_9\njoin event orange\npref oh_CountLevelLose 2");
    Open("", "2_10");
    Play("wait 1\ntap pause\ntap exit_level\ntap confirm_quit");
    TapTwice("confirm_orange_quit");
    Play("until scene MainMenu\nexpect pref oh_CountLevelLose 1");
}

// With none owned, a tap on a booster sells three, and the next tap ticks one; a booster that this restaurant unlocks
// later names its level, and one that is short of rubies leads to the ruby shop and spends nothing.
TEST_F(Continues, TheBoosterBarSellsWhatIsMissingAndNamesTheLevelThatUnlocksTheRest) {
    Play("progress 2_4\nset ruby 20\nset item.100000 0\nset item.110000 0");
    Open("", "2_5");
    Play("wait 1\ntap pause\nexpect label Level 8\ntap booster_100000\ntap buy_item");
    Play("until not visible buy_item_panel\nexpect item.100000 3\nexpect ruby 8");
    Play("tap booster_110000\ntap buy_item\nuntil visible ruby_shop\nexpect ruby 8\nexpect item.110000 0");
    Play("tap close\nuntil not visible ruby_shop\ntap close\nuntil not visible buy_item_panel");
    Play("tap booster_100000\ntap resume\nexpect item.100000 2\nuntil visible active_100000");
}

// A panel that has begun to close takes no more taps, so two in one frame buy once; each buy that is asked for sells three
// more.
TEST_F(Continues, TheBoosterShopSellsOnceForTwoTapsAndThreeMoreForEachBuy) {
    const int price = Data().GetItemCost(Item::Double_Coin);
    Play("set ruby 100\nset item.110000 0");
    Open();
    Play("wait 1\ntap pause\ntap booster_110000");
    TapTwice("buy_item");
    EXPECT_EQ(Data().Ruby(), 100 - price);
    EXPECT_EQ(Data().GetItemQuantity(Item::Double_Coin), 3);

    engine::Find<GamePlayBuyItemPanelController>()->OnClickBuy();
    EXPECT_EQ(Data().Ruby(), 100 - 2 * price);
    EXPECT_EQ(Data().GetItemQuantity(Item::Double_Coin), 6);
    Play("until not visible buy_item_panel\nexpect tappable resume");
}

/// Six packs, each card labelled with its number.
struct SixPacks : engine::Component, RubyPackSeller {
    int RubyPackCount() const override { return 6; }
    void BuildRubyCard(engine::Object& cell, int pack, bool) override {
        ui::ItemCard(cell, "icons/ruby", fmt::format("pack {}", pack), {}, cell.size);
    }
};

TEST_F(Continues, TheRubyShopShowsAFewPacksAndThenAllOfThem) {
    Open();
    for (auto* seller : engine::FindAll<RubyPackSeller>()) dynamic_cast<engine::Component*>(seller)->DestroyComponent();
    driver.Step();
    engine::CreateObject("seller").Add<SixPacks>();
    for (const auto& [showShop, cards] : {std::pair{0, 4}, {1, 2}}) {
        Data().IsShowShop = showShop;
        GamePlayBuyRuby::Spawn(*engine::FindObject("panels"));
        EXPECT_EQ(driver.Named("ruby_cell").size(), cards);
        Play("tap more_packs\nexpect label pack 0\nexpect label pack 5\ntap close\nuntil not visible ruby_shop");
    }
}

TEST_F(Continues, APackButtonOfItsOwnCreditsAndTakesItsPanelOffTheStack) {
    Open();
    driver.Wait(4.1);
    auto& shop = GamePlayBuyRuby::Spawn(*engine::FindObject("panels"));
    shop.GetObject().Add<BuyRubyBtnController>(50, shop, true, true).OnClick();
    EXPECT_EQ(Data().Ruby(), 50);
    EXPECT_EQ(core::UIController::Instance().StackLenght(), 0);
}

TEST_F(LevelEnd, TheWinPanelCanShowTheOrangeHarvest) {
    Play("pref oh_CountLevelPlay 15");
    Open();
    Play("complete\nuntil tappable continue");
    auto& panel = *engine::Find<WinPanelController>();
    panel.CheckFillButton();
    panel.CheckBoxRewardEnable();
    Play("expect label 15/60\npref oh_CountLevelPlay 30");
    panel.Start(panel.FillToNextTarget());
    Play("wait 3\nexpect label 16/60");
    EXPECT_NEAR(panel.GetObject().GetInChildren<ui::ProgressBar>()->Fill(), 0.5, 0.01);
}

TEST_F(LevelEnd, TheWinPanelCanShowTheTokenOfTheRunningEventAlone) {
    Play("progress 2_4");
    Open(R"("objectiveType":[2])", "2_5");
    Play("complete\nuntil tappable continue");
    engine::Find<WinPanelController>()->ShowEvent2D();
    const auto& tokens = engine::FindObject("event_tokens")->Children();
    ASSERT_EQ(tokens.size(), 1);
    EXPECT_EQ(tokens.front()->Get<core::EventIcon>()->Type(),
              core::Event2DayDataManager::Instance().GetCurrentEvent2Day());
}

TEST(LevelNumbers, RunAcrossTheRestaurantsButNotTheEvents) {
    EXPECT_EQ(GameController::LevelCountChange(1, 7), 7);
    EXPECT_EQ(GameController::LevelCountChange(3, 1), 46);
    EXPECT_EQ(GameController::LevelCountChange(51, 3), 0);
}

}  // namespace
}  // namespace level
