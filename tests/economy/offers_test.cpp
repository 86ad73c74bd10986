#include <nlohmann/json.hpp>

#include "core/item_type.h"
#include "economy/ads/free_coin_panel_controller.h"
#include "economy/home_access.h"
#include "economy/home_test.h"
#include "economy/lucky_spin/lucky_spin_controller.h"
#include "economy/lucky_spin/lucky_spin_item.h"
#include "economy/notices/gift_code_panel_controller.h"
#include "economy/notices/level_up_panel_controller.h"
#include "pexa_sdk/core/pexa_core.h"
#include "platform/files.h"
#include "platform/string_record.h"
#include "support/backend_server.h"

namespace economy {
namespace {

using core::Data;

using Offers = HomeTest;

TEST(Wheel, DrawsByPercentagesThatAddUpToAHundred) {
    // These add up to 95. A draw of 50 still belongs to the first segment, 65 lies in the second's
    // range of 50 to 80, and 100 lies past the sum and falls to the last.
    constexpr LuckySpinItem SEGMENTS[] = {{50}, {30}, {15}};
    for (const auto& [draw, index] : {std::pair{0.f, 0}, {50.f, 0}, {65.f, 1}, {81.f, 2}, {100.f, 2}}) {
        EXPECT_EQ(&SegmentAt(SEGMENTS, draw), &SEGMENTS[index]) << draw;
    }
    float total = 0;
    for (const LuckySpinItem& segment : WheelSegments()) total += segment.probability;
    EXPECT_FLOAT_EQ(total, 100);
}

// Tells what was won only if the balance started at 0, since it compares the whole holding with
// ten times the prize.
bool HoldsTenTimes(const LuckySpinItem& segment) {
    const auto [id, amount] = segment.prize;
    // Unlimited energy is held in seconds and is already running down, so it is rounded up to
    // minutes: 599 s gives (599 + 59) / 60 = 10.
    const int held = id == core::RewardId::Gold              ? Data().Gold()
                     : id == core::RewardId::Ruby            ? Data().Ruby()
                     : id == core::RewardId::UnlimitedEnergy ? (Data().GetUnlimitedEnergyTime() + 59) / 60
                                                             : Data().GetItemQuantity(id);
    return held == 10 * amount;
}

TEST_F(Offers, ABoughtSpinPaysTenfoldWhereItStops) {
    Play("tap lucky_spin\nbuy spin_buy\nuntil visible reward_panel");
    // The wheel turns towards negative angles; fmod drops the whole turns and leaves the segment's
    // angle. It is rounded for the lookup, which compares with rotationZ for exact equality.
    const float stoppedAt = std::fmod(-driver.Named("wheel").at(0)->rotation, 360.f);
    const auto segment = std::ranges::find(WheelSegments(), std::round(stoppedAt), &LuckySpinItem::rotationZ);
    ASSERT_NE(segment, WheelSegments().end());
    Play("tap reward_claim");
    EXPECT_TRUE(HoldsTenTimes(*segment));
}

// Seven whole turns and the segment's angle, at 0.4 s a turn, before the popup shows what was won.
TEST_F(Offers, TheWheelTurnsForItsAngleAndStopsOnItsSegment) {
    constexpr int TURNS = 7;
    constexpr double SECONDS_PER_TURN = 0.4;
    LuckySpinController::Instance().OpenAndSpinIAP();
    double turned = 0;
    // Gives up at 5 s, well beyond the 8 x 0.4 = 3.2 s that eight whole turns would take, so a
    // popup that does not come cannot hang the test.
    for (; !driver.IsVisible("reward_claim") && turned < 5; turned += playtest::Driver::FRAME) driver.Step();
    const float angle = -driver.Named("wheel").at(0)->rotation;
    const auto segment = std::ranges::find_if(WheelSegments(), [&](const LuckySpinItem& each) {
        // The whole turns stay in here: a segment at 90 must stand at 7 x 360 + 90 = 2610 and take
        // 7.25 x 0.4 = 2.9 s.
        return std::abs(TURNS * 360 + each.rotationZ - angle) < 0.01f;
    });
    ASSERT_NE(segment, WheelSegments().end()) << angle;
    EXPECT_NEAR(turned, (segment->rotationZ / 360 + TURNS) * SECONDS_PER_TURN, 0.05);
}

TEST_F(Offers, APrizeSurvivesAKillWhileTheWheelTurns) {
    LuckySpinController::Instance().OpenAndSpinIAP();
    // Half a second is well inside the 2.8 s of the seven turns, so the kill comes before the
    // popup. Afterwards the balances must match one segment's prize, not none and not two.
    Play("wait 0.5\nkill\nhome");
    EXPECT_EQ(std::ranges::count_if(WheelSegments(), HoldsTenTimes), 1);
}

TEST_F(Offers, TheVideoTrackCoolsDownAndMovesThroughItsSeries) {
    Play("pref ads_reward_day 166\npref ads_reward_progress 3\npref received_ads_progress 4");
    // Closing the video early pays nothing and leaves the count at 4.
    Play("tap video_track\ntap track_watch\ntap ad_close\nwait 1\nexpect pref received_ads_progress 4");
    Play("tap track_watch\nwatch ad\ntap reward_claim\nexpect pref ads_reward_progress 4");

    Play("tap video_track\nwait 0.5\nexpect not tappable track_watch\nset gold 0\nclock +300");
    // Moving the clock on by 300 s has ended the cooldown. This video begins a new round, so the
    // received count reads 1 instead of going on from the last.
    Play("tap track_watch\nwatch ad\ntap reward_claim\nexpect gold 50\nexpect pref received_ads_progress 1");

    Play("clock +86400\ntap video_track\nexpect pref received_ads_progress 0\nexpect pref ads_reward_progress 0");
}

/// A clock set back a day after a video leaves more than a day of cooldown, which the track shows in whole hours.
TEST_F(Offers, TheVideoTrackShowsACooldownLongerThanADayInWholeHours) {
    Play("tap video_track\ntap track_watch\nwatch ad\ntap reward_claim\nuntil not visible video_track_panel");
    Play("clock -86400\ntap video_track\nwait 0.5\nexpect text 24:0\nexpect not tappable track_watch");
}

TEST_F(Offers, AVideoOnTheTrackIsLoggedAndItsPanelClosesWithItsSound) {
    Play("tap video_track\nwait 0.5");
    // Clears the recorded sounds so that the count covers this one closing; the second clear does
    // the same for the closing that follows the video.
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
    // The bounds put the reward at 100 to 499 on top of the 9000 already held.
    Play("tap free_gold_watch\nwatch ad\ntap reward_claim\nexpect gold >= 9100\nexpect gold < 9500");
    // The mark of a declined upgrade is used up once the offer has been made.
    Play("expect pref close_ruby_upgrade 0");
    EXPECT_EQ(StackDepth(), 0);
}

TEST_F(Offers, AGiftThatArrivesAfterItsPanelClosedIsStillPaid) {
    auto& panel = GiftCodePanelController::Spawn(Home().CameraCanvas());
    Play("type RUBY100");
    panel.OnClickClaim();
    // The request is already on its way when the panel is hidden and destroyed, so the payment
    // cannot depend on the panel. The reference must not be used after this.
    panel.OnHide();
    panel.GetObject().Destroy();
    Play("until ruby 100\nwait 1");
    EXPECT_EQ(StackDepth(), 1);
}

TEST_F(Offers, AGiftCodeLandsOnTheDiskInTheFrameThatItsAnswerArrives) {
    auto& panel = GiftCodePanelController::Spawn(Home().CameraCanvas());
    Play("type RUBY100");
    panel.OnClickClaim();
    // Stops in the very frame that brings the rubies, or after ten; stepping further could let a
    // later frame write them.
    for (int frame = 0; frame < 10 && Data().Ruby() == 0; ++frame) driver.Step();
    ASSERT_EQ(Data().Ruby(), 100);
    // Only the disk thread may finish that frame's commit now: no later frame runs.
    driver.Files().Flush();
    // Reads the save back from the disk, since the check above saw the rubies in memory.
    const auto text = platform::DecodeStringRecord(driver.Files().OnDisk(core::DataController::FILE_NAME).value_or(""));
    ASSERT_TRUE(text);
    const auto save = engine::json::Parse<core::GameData>(*text);
    ASSERT_TRUE(save);
    EXPECT_EQ(save->ruby, 100);
}

TEST_F(Offers, TheStandInGrantsNoCodeThatItCannotRecordAsUsed) {
    // A folder where its record goes: every write of it fails, as on a full disk.
    const auto record = driver.Files().Root() / "local/backend.json";
    // A file in the way would make create_directories fail, so it goes first. The inner folder
    // keeps the directory from being empty, so a plain remove cannot clear it.
    std::filesystem::remove(record);
    std::filesystem::create_directories(record / "blocked");
    driver.AllowError("local/backend.json");
    driver.AllowError("HTTP 500");
    GiftCodePanelController::Spawn(Home().CameraCanvas());
    Play("type RUBY100\ntap gift_code_redeem\nuntil visible gift_code_dismiss\ntap gift_code_dismiss\nwait 1");
    EXPECT_EQ(Data().Ruby(), 0);

    std::filesystem::remove_all(record);
    // The same code now works, so the failed try did not spend it. Its use then outlives a
    // restart: the second try is refused and the rubies stay at 100.
    Play("tap gift_code_redeem\nuntil ruby 100\nwait 1\nrestart\nhome\nwait 1");
    GiftCodePanelController::Spawn(Home().CameraCanvas());
    Play("allow error out of quota\ntype RUBY100\ntap gift_code_redeem\nuntil text This giftcode out of quota");
    EXPECT_EQ(Data().Ruby(), 100);
}

/// One commit that failed is enough: the code would be spent, and a quit before the retry lands would lose its rubies.
TEST_F(Offers, AGiftCodeIsNotSentOnceACommitHasFailed) {
    Play("disk full");
    Data().SaveData(true);
    Play("wait 0.5\ndisk freed");
    // The disk has room again, but the failed commit has not been retried yet, and that must be
    // enough to hold the code back.
    ASSERT_EQ(platform::GetFiles().GroupFailures(), 1);
    GiftCodePanelController::Spawn(Home().CameraCanvas());
    Play("type RUBY100\ntap gift_code_redeem\nwait 1\nexpect text so the code was not sent\nexpect ruby 0");
    // Six seconds let the retry land, which brings the failures back to 0 and opens the way for
    // the code.
    Play("tap gift_code_dismiss\nwait 6");
    ASSERT_EQ(platform::GetFiles().GroupFailures(), 0);
    Play("tap gift_code_redeem\nuntil ruby 100");
}

/// The same panel, with the game's backend client talking to a real server on loopback.
class GiftCodes : public HomeTest {
protected:
    void SetUp() override {
        HomeTest::SetUp();
        // The game's client took its addresses at the start, before the server was there.
        engine::Find<Pexa::PexaCore>()->GetObject().Destroy();
        driver.Step();
        engine::CreateObject("PexaCore").Add<Pexa::PexaCore>(Pexa::ClientSettings::Configured());
        driver.Step(10);
        ASSERT_TRUE(Pexa::PexaCore::Instance().IsLoggedIn());
    }

    /// Redeems a code that the server answers with this gift.
    void Redeem(const std::string& gift) {
        // The gift is JSON held as a string inside the JSON answer, so it is encoded twice.
        server.Reply("giftcode/check", 200, nlohmann::json{{"code", 0}, {"result", {{"gift", gift}}}}.dump());
        GiftCodePanelController::Spawn(Home().CameraCanvas());
        Play("type ANY\ntap gift_code_redeem\nuntil visible reward_panel\ntap reward_claim\nwait 1");
    }

    // Constructed with the fixture, before SetUp runs, so that the server is there when the new
    // client reads its settings.
    support::BackendServer server;
};

TEST_F(GiftCodes, EachThingIsCappedOverTheWholeAnswerAndUnknownIdsAreLeftOut) {
    std::vector<int> ids, amounts;
    const auto add = [&](int id, int times) {
        // Both lists grow together, since an id and its amount are matched by position.
        for (int i = 0; i < times; ++i) ids.push_back(id), amounts.push_back(100'000);
    };
    // With the separate RubyAmount this asks for 17 x 100000 rubies; the cap of 100000 holds for
    // the sum, not for one entry at a time.
    add(core::RewardId::Ruby, 16);
    add(core::RewardId::Gold, 8);
    add(core::ItemType::Double_Coin, 8);
    for (const int unknown : {-1, 0, 2147483647}) add(unknown, 1);
    add(core::RewardId::UnlimitedEnergy, 2);
    add(core::RewardId::DecemberSkin, 1);
    const nlohmann::json gift{{"RubyAmount", 100'000}, {"GoldAmount", 100'000}, {"UnlimitedEnergyTime", 100'000},
                              {"ItemId", ids},         {"ItemAmount", amounts}, {"IsRemoveAds", true}};
    Redeem(gift.dump());

    EXPECT_EQ(Data().Ruby(), 100'000);
    EXPECT_EQ(Data().Gold(), 100'000);
    EXPECT_EQ(Data().GetItemQuantity(core::ItemType::Double_Coin), 100'000);
    EXPECT_EQ((Data().GetUnlimitedEnergyTime() + 59) / 60, 100'000);  // minutes, which have begun to run
    const auto& save = Data().GetGameData();
    for (const int unknown : {-1, 0, 2147483647}) {
        EXPECT_EQ(std::ranges::count(save.itemStates, unknown, &core::ItemState::id), 0) << unknown;
    }
    EXPECT_TRUE(driver.HasLogged("no item, and they are left out: -1, 0, 2147483647"));
    // What a reward may hold besides items stays grantable.
    EXPECT_TRUE(Data().HasUnlockCustomerSkin(core::RewardId::DecemberSkin));
    EXPECT_EQ(Data().RemoveAds(), 1);

    // Repeats of an item within its cap add up, a negative entry takes nothing away, and an id without an amount
    // gives nothing.
    const int instantCooks = Data().GetItemQuantity(core::ItemType::Instant_Cook);
    // Item 100000 gets 2 + 3 = 5 with the -4 ignored, and the fourth id, 120000, has no amount in
    // its position.
    Redeem(R"({"ItemId":[100000,100000,100000,120000],"ItemAmount":[2,3,-4]})");
    EXPECT_EQ(Data().GetItemQuantity(core::ItemType::Anti_OverCook), 5);
    EXPECT_EQ(Data().GetItemQuantity(core::ItemType::Instant_Cook), instantCooks);
}

TEST_F(Offers, TheFifthRefusedCodeClosesThePanel) {
    GiftCodePanelController::Spawn(Home().CameraCanvas());
    Play("allow error gift code\ntype NOPE");
    for (int attempt = 1; attempt <= 5; ++attempt) {
        // The panel must still be open before attempts one to five, so a close that comes too
        // early fails here.
        EXPECT_EQ(StackDepth(), 1);
        Play("tap gift_code_redeem\ntap gift_code_dismiss");
    }
    EXPECT_EQ(StackDepth(), 0);
}

TEST_F(Offers, TheSubscriptionTermsOpenOnlyOnceConfirmed) {
    Play("expect not visible subscribe\nshow_subscribe\ntap subscribe\ntap subscription_privacy\nexpect link /privacy");
    // The privacy link already worked without confirming; the terms stay out of reach until
    // subscription_confirm is tapped.
    Play("expect not tappable subscription_terms\ntap subscription_confirm\ntap subscription_terms");
    Play("expect link /subscribe/k27griddleus.html");
}

TEST_F(Offers, ALevelUpPaysOnce) {
    // The second tap goes by position, after the claim and before the panel is known to be gone; a
    // second payment would show as 20 rubies.
    Play("level_up 4 10\ntap level_up_claim\ntap 0 -285\nuntil not visible level_up_panel\nexpect ruby 10");
}

TEST_F(Offers, TheThirdPlayerLevelAsksForARatingWhereItsPopupWas) {
    core::GameData& save = Data().GetGameData();
    while (save.Level() < 3) ++save.xp;
    // Kept to compare with the rating popup's parent, which must be the same canvas that the
    // level-up panel was given.
    engine::Object& parent = Home().OverlayCanvas();
    LevelUpPanelController::Spawn(3, 10, parent);
    Play("tap level_up_claim\nuntil visible rate_us");
    EXPECT_EQ(driver.Named("rate_us").front()->Parent(), &parent);
}

}  // namespace
}  // namespace economy
