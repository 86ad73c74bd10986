#include "economy/ads/free_coin_panel_controller.h"
#include "economy/home_access.h"
#include "economy/home_test.h"
#include "economy/lucky_spin/lucky_spin_controller.h"
#include "economy/lucky_spin/lucky_spin_item.h"
#include "economy/notices/gift_code_panel_controller.h"
#include "economy/notices/level_up_panel_controller.h"

namespace economy {
namespace {

using core::Data;

using Offers = HomeTest;

TEST(Wheel, DrawsByPercentagesThatAddUpToAHundred) {
    constexpr LuckySpinItem SEGMENTS[] = {{50}, {30}, {15}};
    for (const auto& [draw, index] : {std::pair{0.f, 0}, {50.f, 0}, {65.f, 1}, {81.f, 2}, {100.f, 2}}) {
        EXPECT_EQ(&SegmentAt(SEGMENTS, draw), &SEGMENTS[index]) << draw;
    }
    float total = 0;
    for (const LuckySpinItem& segment : WheelSegments()) total += segment.probability;
    EXPECT_FLOAT_EQ(total, 100);
}

bool HoldsTenTimes(const LuckySpinItem& segment) {
    const auto [id, amount] = segment.prize;
    const int held = id == core::RewardId::Gold              ? Data().Gold()
                     : id == core::RewardId::Ruby            ? Data().Ruby()
                     : id == core::RewardId::UnlimitedEnergy ? (Data().GetUnlimitedEnergyTime() + 59) / 60
                                                             : Data().GetItemQuantity(id);
    return held == 10 * amount;
}

TEST_F(Offers, ABoughtSpinPaysTenfoldWhereItStops) {
    Play("tap lucky_spin\nbuy spin_buy\nuntil visible reward_panel");
    const float stoppedAt = std::fmod(-driver.Named("wheel").at(0)->rotation, 360.f);
    const auto segment = std::ranges::find(WheelSegments(), std::round(stoppedAt), &LuckySpinItem::rotationZ);
    ASSERT_NE(segment, WheelSegments().end());
    Play("tap reward_claim");
    EXPECT_TRUE(HoldsTenTimes(*segment));
}

TEST_F(Offers, APrizeSurvivesAKillWhileTheWheelTurns) {
    LuckySpinController::Instance().OpenAndSpinIAP();
    Play("wait 0.5\nkill\nhome");
    EXPECT_EQ(std::ranges::count_if(WheelSegments(), HoldsTenTimes), 1);
}

TEST_F(Offers, TheVideoTrackCoolsDownAndMovesThroughItsSeries) {
    Play("pref ads_reward_day 166\npref ads_reward_progress 3\npref received_ads_progress 4");
    Play("tap video_track\ntap track_watch\ntap ad_close\nwait 1\nexpect pref received_ads_progress 4");
    Play("tap track_watch\nwatch ad\ntap reward_claim\nexpect pref ads_reward_progress 4");

    Play("tap video_track\nwait 0.5\nexpect not tappable track_watch\nset gold 0\nclock +300");
    Play("tap track_watch\nwatch ad\ntap reward_claim\nexpect gold 50\nexpect pref received_ads_progress 1");

    Play("clock +86400\ntap video_track\nexpect pref received_ads_progress 0\nexpect pref ads_reward_progress 0");
}

TEST_F(Offers, AVideoOnTheTrackIsLoggedAndItsPanelClosesWithItsSound) {
    Play("tap video_track\nwait 0.5");
    driver.sound.effects.clear();
    Play("tap close\nuntil not visible video_track_panel\ntap video_track\nwait 0.5");
    EXPECT_EQ(driver.sound.effects.count("close"), 1);
    driver.sound.effects.clear();
    Play("tap track_watch\nwatch ad\nexpect log on earn reward ads reward\nexpect log close ads reward");
    Play("until not visible video_track_panel\nexpect sound close\ntap reward_claim");
}

TEST_F(Offers, FreeGoldIsForThoseWhoCannotAffordAnUpgradeOrDeclinedOne) {
    Data().currentChapter = 2;
    Play("set gold 9000");
    EXPECT_FALSE(FreeCoinPanelController::TryOffer(Home().OverlayCanvas()));

    Play("pref close_ruby_upgrade 1\nad quota menuRewardCoin 0 0");
    EXPECT_FALSE(FreeCoinPanelController::TryOffer(Home().OverlayCanvas()));
    Play("expect pref close_ruby_upgrade 1");  // kept for when a video can be offered

    Play("ad quota menuRewardCoin 5 0");
    ASSERT_TRUE(FreeCoinPanelController::TryOffer(Home().OverlayCanvas()));
    Play("tap free_gold_watch\nwatch ad\ntap reward_claim\nexpect gold >= 9100\nexpect gold < 9500");
    Play("expect pref close_ruby_upgrade 0");
    EXPECT_EQ(StackDepth(), 0);
}

TEST_F(Offers, AGiftThatArrivesAfterItsPanelClosedIsStillPaid) {
    auto& panel = GiftCodePanelController::Spawn(Home().CameraCanvas());
    Play("type RUBY100");
    panel.OnClickClaim();
    panel.OnHide();
    panel.GetObject().Destroy();
    Play("until ruby 100\nwait 1");
    EXPECT_EQ(StackDepth(), 1);
}

TEST_F(Offers, TheFifthRefusedCodeClosesThePanel) {
    GiftCodePanelController::Spawn(Home().CameraCanvas());
    Play("allow error gift code\ntype NOPE");
    for (int attempt = 1; attempt <= 5; ++attempt) {
        EXPECT_EQ(StackDepth(), 1);
        Play("tap gift_code_redeem\ntap gift_code_dismiss");
    }
    EXPECT_EQ(StackDepth(), 0);
}

TEST_F(Offers, TheSubscriptionTermsOpenOnlyOnceConfirmed) {
    Play("expect not visible subscribe\nshow_subscribe\ntap subscribe\ntap subscription_privacy\nexpect link /privacy");
    Play("expect not tappable subscription_terms\ntap subscription_confirm\ntap subscription_terms");
    Play("expect link /subscribe/k27griddleus.html");
}

TEST_F(Offers, ALevelUpPaysOnce) {
    Play("level_up 4 10\ntap level_up_claim\ntap 0 -285\nuntil not visible level_up_panel\nexpect ruby 10");
}

TEST_F(Offers, TheThirdPlayerLevelAsksForARatingWhereItsPopupWas) {
    core::GameData& save = Data().GetGameData();
    while (save.Level() < 3) ++save.xp;
    engine::Object& parent = Home().OverlayCanvas();
    LevelUpPanelController::Spawn(3, 10, parent);
    Play("tap level_up_claim\nuntil visible rate_us");
    EXPECT_EQ(driver.Named("rate_us").front()->Parent(), &parent);
}

}  // namespace
}  // namespace economy
