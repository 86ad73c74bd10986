/*
 * Opens reward popups through ShowReward and checks how their cards look, what is paid and when.
 * Goods such as gold are paid as soon as the popup opens, unless claimReward is false. Booster
 * minutes start only when the popup is settled, be it by a video, the back key, another opening or
 * a change of scene. The tests therefore read the save once while the popup is open and again
 * after it has gone.
 */
#include "economy/home_test.h"
#include "economy/rewards/reward_item_controller.h"
#include "economy/rewards/reward_panel_controller.h"

namespace economy {
namespace {

using core::Data;
namespace ItemType = core::ItemType;
namespace RewardId = core::RewardId;

using RewardPopup = HomeTest;

TEST(RewardCard, ShowsUnlimitedEnergyAsHoursAndMinutes) {
    // A part that is zero is left out, so 60 minutes read 1h and not 1h0m, and a whole day stays
    // in hours.
    for (const auto& [minutes, text] : {std::pair{1, "1m"}, {60, "1h"}, {90, "1h30m"}, {1440, "24h"}}) {
        EXPECT_EQ(RewardItemController::QuantityText(RewardId::UnlimitedEnergy, minutes), text);
    }
    EXPECT_EQ(RewardItemController::QuantityText(RewardId::UnlimitedAutoServe, 90), "90");
}

TEST_F(RewardPopup, SplitsMoreThanThreeCardsOverTwoRows) {
    // Up to three cards stay in the top row; beyond that it takes half, rounded down, so 5 cards
    // split into 2 and 3. The Pudding of quantity 0 must get no card, which the case of 0 cards
    // shows.
    for (const auto& [cards, top] : {std::pair{0, 0}, {3, 3}, {4, 2}, {5, 2}, {7, 3}}) {
        Reward reward{.items = {{ItemType::Pudding, 0}}};
        for (int i = 0; i < cards; ++i) reward.With(ItemType::ALL[i], 1);
        ShowReward(reward);
        driver.Step();
        EXPECT_EQ(int(driver.Named("top_row/reward_card").size()), top) << cards;
        EXPECT_EQ(int(driver.Named("bottom_row/reward_card").size()), cards - top) << cards;
    }
}

TEST_F(RewardPopup, AVideoDoublesTheGoodsButNotTheBoosterMinutesOrTheUnlocks) {
    ShowReward({.gold = 50,
                .items = {{ItemType::Pudding, 3}, {RewardId::EnergyCap, 1}, {RewardId::SpringSkin, 1}},
                .antiOvercookMinutes = 30},
               {.canDouble = true, .adsName = "default", .multiple = 2});
    // The multiple of 2 is already in this first payment, 50 gold becoming 100, while the
    // anti-overcook minutes have yet to start.
    Play("expect gold 100\nexpect energy 8\nexpect pref MAX_ENERGY 8\nexpect pref showoff_skin 1");
    EXPECT_TRUE(Data().HasUnlockCustomerSkin(RewardId::SpringSkin));
    EXPECT_FALSE(Data().IsUnlimitedAntiOverCook());

    Play("set energy 1\ntap reward_double\nwatch ad\nuntil not visible reward_panel");
    // The video pays the goods a second time: 3 puddings, times 2 for the multiple and 2 for the
    // video, make 12. Energy was set to 1 beforehand so that a second grant of the cap would show
    // as a refill.
    Play("expect gold 200\nexpect item.101000 12\nexpect energy 1\nexpect sent publisher 2 resource reward_panel gold");
    // 30 minutes times the multiple of 2 are 3600 seconds; had the video doubled them too, this
    // would be 7200.
    EXPECT_NEAR(Data().UnlimitedSecondsLeft(ItemType::Anti_OverCook), 3600, 10);
}

TEST_F(RewardPopup, ShowingOnlyGrantsNothingButTheBoosterMinutes) {
    ShowReward({.ruby = 5, .instantCookMinutes = 10}, {.claimReward = false});
    Play("back\nwait 1\nexpect ruby 0");
    EXPECT_TRUE(Data().IsUnlimitedInstantCook());
}

TEST_F(RewardPopup, ASecondOpeningSettlesTheFirstAndKeepsOneBackEntry) {
    int closed = 0;
    ShowReward({.gold = 10, .autoServeMinutes = 5}, {.onClose = [&] { ++closed; }});
    // The second opening runs the first onClose and starts its minutes, so closed is 1 before
    // anything has been tapped.
    ShowReward({.gold = 20}, {.onClose = [&] { closed += 10; }});
    Play("wait 1\nexpect tappable reward_claim\nexpect gold 30");
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(StackDepth(), 1);
    EXPECT_TRUE(Data().IsUnlimitedAutoServed());

    RewardPanelController::Instance().OnClickClaim();
    // This second claim must change nothing: closed stays at 1 + 10 = 11 and the gold at 30.
    RewardPanelController::Instance().OnClickClaim(1);
    EXPECT_EQ(closed, 11);
    EXPECT_EQ(StackDepth(), 0);
    EXPECT_EQ(Data().Gold(), 30);
}

TEST_F(RewardPopup, NothingIsLostToLeavingTheScreenOrTheGame) {
    ShowReward({.autoServeMinutes = 30});
    Play("scene Zones");
    EXPECT_TRUE(Data().IsUnlimitedAutoServed());

    ShowReward({.ruby = 7});
    Play("scene MainMenu\nhome");
    ShowReward({.instantCookMinutes = 30});
    Play("restart\nhome\nexpect ruby 7");
    EXPECT_TRUE(Data().IsUnlimitedInstantCook());

    // The first kill comes while the popup is open, before its minutes have started. The second,
    // after they were made good, shows that they are not added again.
    ShowReward({.antiOvercookMinutes = 30}, {.multiple = 2});
    Play("wait 0.5\nkill\nhome\nkill\nhome");
    EXPECT_NEAR(Data().UnlimitedSecondsLeft(ItemType::Anti_OverCook), 3600, 60);
}

TEST_F(RewardPopup, TheClaimFliesAnIconForEachItemCardUpToFive) {
    for (const auto& [cards, icons] : {std::pair{1, 1}, {7, 5}}) {
        // Gold and the skin send no icon of their own, so one item card gives one icon, and seven
        // stop at five.
        Reward reward{.gold = 10, .items = {{RewardId::SpringSkin, 1}}};
        for (int i = 0; i < cards; ++i) reward.With(ItemType::ALL[i], 1);
        ShowReward(reward, {.claimReward = false});
        Play("wait 0.5\ntap reward_claim");
        EXPECT_EQ(int(driver.Named("flying_icon").size()), icons) << cards;
        Play("wait 1");
    }
}

TEST_F(RewardPopup, BoosterMinutesReadAndPayTheMultipleOnce) {
    ShowReward({.antiOvercookMinutes = 30}, {.canDouble = true, .adsName = "default", .multiple = 2});
    Play("wait 0.5\nexpect label 60\ntap reward_double\nwatch ad\nuntil not visible reward_panel");
    EXPECT_NEAR(Data().UnlimitedSecondsLeft(ItemType::Anti_OverCook), 3600, 10);
}

TEST_F(RewardPopup, TheHarvestsLastBoxOpensItsPanelOnceMore) {
    // The count starts one below 4, so the first claim reaches it and opens the panel once more;
    // the claim in that panel leaves it at 4.
    Play("pref of_claimReward 3");
    ShowReward({.ruby = 5});
    Play("wait 0.5\ntap reward_claim\nexpect pref of_claimReward 4\nexpect pref HasShowOrangeHarvest 2");
    ShowReward({.ruby = 5});
    Play("wait 0.5\ntap reward_claim\nexpect pref of_claimReward 4");
}

TEST_F(RewardPopup, AListCanTakeItemsAwayButNotMoney) {
    // Pudding goes from 5 to 3, while taking 3 from a single Double_Coin stops at 0.
    Play("set item.101000 5\nset item.110000 1");
    ShowReward(Reward{}.WithItems({RewardId::Gold, RewardId::Ruby, ItemType::Pudding, ItemType::Double_Coin},
                                  {-50, -50, -2, -3}));
    Play("expect gold 0\nexpect ruby 0\nexpect item.101000 3\nexpect item.110000 0");
}

}  // namespace
}  // namespace economy
