/*
 * Tests the shop panel: its opening and closing, its place on the UI stack, the free ruby video
 * with its cooldown, and the entries that hand over to other features. Most tests open it by
 * tapping through the home screen, and some through the ShopAccess found in the scene. Cooldowns
 * are followed by the text on the card, which is often given without its last digit so that a few
 * frames do not matter. Two small fakes take the place of the tutorial and the pass seller and
 * note what the shop asked of them.
 */
#include "core/data/data_controller.h"
#include "core/data/level_data_controller.h"
#include "core/ui_controller.h"
#include "economy/ads/video_cooldown.h"
#include "economy/countdown.h"
#include "engine/rig.h"
#include "services/analytics/api_controller.h"
#include "shop/collaborators.h"
#include "shop/screen/shop_controller.h"
#include "support/game_test.h"

namespace shop {
namespace {

using core::Data;
namespace shop_tab = core::shop_tab;

class Shop : public support::AppTest {
protected:
    static int Stacked() { return core::UIController::Instance().StackLenght(); }
    static core::ShopAccess& Door() { return *engine::Find<core::ShopAccess>(); }

    /// Takes the place of whatever the game has for that interface.
    template <class Interface, class Fake>
    Fake& Substitute() {
        // The interface need not derive from Component, so the cast goes across to the object's
        // component side. The old ones are destroyed and a frame is run before the fake is added,
        // so that a later search for the interface finds the fake. The reference stays valid as
        // long as its object lives.
        for (auto* real : engine::FindAll<Interface>()) dynamic_cast<engine::Component*>(real)->DestroyComponent();
        driver.Step();
        return engine::CreateObject("fake").Add<Fake>();
    }
};

TEST_F(Shop, ItIsStackedOnceAndItsCloseCallbackRunsOnceEvenWhenReopenedAtOnce) {
    // Changing tabs and showing more happen inside the one panel and must not add entries to the
    // stack.
    Play("progress 1_5\nhome\ntap shop\ntap shop_tab_boosters\ntap shop_tab_rubies\ntap shop_show_more");
    EXPECT_EQ(Stacked(), 1);
    int calls = 0;
    Door().SetOnShopClose([&calls] { ++calls; });
    Door().CloseShopPanel();
    EXPECT_EQ(Stacked(), 0);
    // Opened again with no frame in between, while the first closing is still under way. That
    // closing must not take the new panel with it, and the callback, used up by the first close,
    // must not run for the second.
    Door().OpenShopPanel(shop_tab::RUBIES);
    Play("wait 1\nexpect tappable shop_show_more\nback\nwait 1\nexpect not visible shop_panel");
    EXPECT_EQ(calls, 1);
}

TEST_F(Shop, OpenedAgainWhileOpenItAppearsAgainWithItsSound) {
    Play("progress 1_5\nhome\ntap shop\nwait 1");
    // Drops the sounds made so far, so the popup sound expected below can only come from the
    // second opening.
    driver.sound.effects.clear();
    Door().OpenShopPanel(shop_tab::RUBIES);
    const auto* animator = driver.Named("shop_panel").front()->Get<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    // No frame has run since the call, so the animation must have been started by the call itself
    // and cannot be finished yet.
    EXPECT_EQ(animator->State(), "Appear");
    EXPECT_FALSE(animator->IsFinished());
    Play("expect sound popup\nwait 1\nexpect tappable shop_show_more");
    EXPECT_EQ(Stacked(), 1);
}

TEST_F(Shop, TheFullLayoutHasTheVideoForSomeSegmentsAndRemoveAdsGoesOnceBought) {
    Play(
        "progress 2_5\nhome\ntap ruby_counter\ntap shop_show_more\nexpect visible free_rubies\nexpect visible "
        "rubies_6");
    // The first back closes what the purchase opened and the second closes the shop, so that it is
    // built anew below.
    Play(
        "buy buy_remove_ads\nexpect not visible remove_ads\nexpect RemoveAds 1\nwait 0.5\nback\nwait 0.5\nback\nwait "
        "0.5");
    // The purchase has moved the player out of the segments that are offered the video, so the
    // same taps no longer show it.
    Play("tap ruby_counter\ntap shop_show_more\nexpect not visible free_rubies");
}

TEST_F(Shop, TheFreeRubyCooldownRunsOnWhileTheShopIsShut) {
    // A video closed early pays nothing and starts no cooldown, so the next one can be watched
    // straight away.
    Play(
        "progress 1_5\nset ruby 0\nhome\ntap ruby_counter\ntap watch_free_rubies\ntap ad_close\nwait 1\nexpect ruby 0");
    Play(
        "tap watch_free_rubies\nroll 4\nwatch ad\nuntil tappable reward_double\nexpect ruby 4\ntap reward_claim\nwait "
        "1");
    // Two of the five minutes pass with the shop shut, which leaves three less the moments since
    // the claim, so the text starts with 00:02:5.
    Play("expect not visible shop_panel\nclock +120\ntap ruby_counter\nexpect text 00:02:5\nwait 0.5");
    // Together with the 120 seconds before, 175 come close to the full 300, and the until covers
    // the rest.
    Play("expect not tappable watch_free_rubies\nwait 175\nuntil tappable watch_free_rubies");
}

TEST_F(Shop, TheFreeRubyCooldownGoesByTheClockWhileItsCardShowsAndAClockSetBackLengthensIt) {
    Play("progress 1_5\nhome\ntap ruby_counter\ntap watch_free_rubies\nwatch ad\ntap reward_claim");
    // A day back adds 24 hours to the five minutes: 24:05:00 less a few seconds.
    Play("tap ruby_counter\nclock -86400\nwait 1.1\nexpect text 24:04:5\nexpect not tappable watch_free_rubies");
    // The 400 seconds spent minimised count, and 24:04:5x less 6:40 is 23:58:1x. With the day put
    // back, those 400 seconds exceed the 300 of the cooldown, so the video is ready.
    Play("minimise 400\nwait 1.1\nexpect text 23:58:1\nclock +86400\nwait 1.1\nexpect tappable watch_free_rubies");
}

/// A cooldown of an hour, 1000 s on: the card opens on 00:43:19, and whatever the fraction of a second that the clock
/// stands at, it shows one second less at each second; after 00:00:00 it offers the video.
TEST_F(Shop, TheFreeRubyCardShowsOneSecondLessEachSecond) {
    using economy::VideoCooldown;
    Play("progress 1_5\nhome\nwait 1");
    economy::RestartCooldown(VideoCooldown::FreeRubies, 3600);
    Play("clock +1000\ntap ruby_counter\nexpect text 00:43:19");
    for (const double phase : {0.0, 0.25, 0.5, 0.95}) {
        SCOPED_TRACE(phase);
        Data().SetVideoRewardDuration(3600);
        Data().SetVideoRewardTimeStamp(economy::UtcSeconds() - 1000 - phase);
        // The rest is 2600 seconds less the phase and the 0.02 waited: from 2599.98 down to
        // 2599.03, which is cut to 2599, or 00:43:19, in every case.
        Play("wait 0.02\nexpect text 00:43:19");
        for (const char* shown : {"00:43:18", "00:43:17", "00:43:16", "00:43:15"}) {
            Play(fmt::format("wait 1\nexpect text {}", shown));
        }
    }
    // With two seconds left, 1.98 reads as 1 and 0.98 as 0, so the card stands at zero for a
    // second in which the video cannot be tapped yet.
    economy::RestartCooldown(VideoCooldown::FreeRubies, 2);
    Play("wait 0.02\nexpect text 00:00:01\nwait 1\nexpect text 00:00:00\nexpect not tappable watch_free_rubies");
    Play("wait 1\nexpect text Watch\nexpect tappable watch_free_rubies");
}

/// However often the card opens, and from whichever tab, the cooldown ends where it did: an opening takes off no
/// second that has not passed.
TEST_F(Shop, TheFreeRubyCardKeepsItsCooldownsEndHoweverOftenItOpens) {
    Play("progress 1_5\nhome\nwait 1");
    economy::RestartCooldown(economy::VideoCooldown::FreeRubies, 3600);
    // Stamp and duration may each be rewritten by an opening, but their sum must not move. It is
    // compared exactly after ten openings, so even a small loss each time shows.
    const double end = Data().VideoRewardTimeStamp() + Data().VideoRewardDuration();
    for (int opening = 0; opening < 10; ++opening) {
        Play("tap ruby_counter\ntap shop_tab_boosters\ntap shop_tab_rubies\nback\nuntil not visible shop_panel");
    }
    EXPECT_EQ(Data().VideoRewardTimeStamp() + Data().VideoRewardDuration(), end);
}

/// The card is set up once, when it is made: it logs its offer once, and its countdown runs on while another tab
/// hides it.
TEST_F(Shop, TheFreeRubyCardLogsItsOfferOnceAnOpening) {
    // Changing tabs leaves the count at 1, and a second opening makes it 2. In the last part a
    // minute passes on the boosters tab, and the card must come back at 00:03:5x from 00:04:5x.
    Play(R"(progress 1_5
            home
            tap ruby_counter
            wait 0.5
            tap shop_tab_boosters
            tap shop_tab_rubies
            wait 0.5
            expect sent analytics 1 ads_show {"source":"menurewardruby"}
            back
            until not visible shop_panel
            tap ruby_counter
            wait 0.5
            expect sent analytics 2 ads_show
            tap watch_free_rubies
            watch ad
            tap reward_claim
            tap ruby_counter
            expect text 00:04:5
            tap shop_tab_boosters
            wait 60
            tap shop_tab_rubies
            expect text 00:03:5)");
}

TEST_F(Shop, TheFreeRubiesAreTwoToFourAndASecondVideoDoublesThem) {
    Play("progress 1_5\nset ruby 0\nhome");
    int rubies = 0;
    for (const int roll : {2, 3, 4}) {
        SCOPED_TRACE(roll);
        // The 301 seconds clear the five-minute cooldown left by the round before, and the roll
        // fixes the random amount.
        Play(
            fmt::format("clock +301\ntap ruby_counter\ntap watch_free_rubies\nroll {}\nwatch ad", roll));
        // The total grows by the roll twice in a round, once for each video: 2 and 4, then 7 and
        // 10, then 14 and 18.
        Play(fmt::format("until tappable reward_double\nexpect ruby {}", rubies += roll));
        Play(fmt::format("tap reward_double\nwatch ad\nuntil ruby {}\nwait 1", rubies += roll));
    }
    // Five minutes of cooldown, a hundred seconds on: the first second shown is already under way.
    Play("clock +100\ntap ruby_counter\nexpect text 00:03:1\nexpect not tappable watch_free_rubies");
}

TEST_F(Shop, PushingItAgainGivesTheBackKeyBackToIt) {
    Play("progress 1_5\nhome\ntap shop");
    // The shop stays open but is no longer on the stack, so the back key would miss it until
    // PushUi puts it there again. The second push must find it there and add nothing.
    core::UIController::Instance().ClearStack();
    auto& shop = engine::Find<ShopDoor>()->Shop();
    shop.PushUi();
    shop.PushUi();
    EXPECT_EQ(Stacked(), 1);
    Play("back\nuntil not visible shop_panel");
}

TEST_F(Shop, InsideALevelABundleIsGrantedWithoutAPopupWhileTimeStandsStill) {
    Play("progress 1_5\nset ruby 0\nset gold 0\nlevel 1_5");
    auto& shop = ui::AddPanel<ShopInGameController>(ui::MakeCanvas("Shop", engine::layer::OVERLAY), "shop_panel");
    // Time stands still as in a paused level, so granting and closing must not wait for scaled
    // time to pass.
    engine::Time().scale = 0;
    shop.OpenShopPanel(shop_tab::PACKAGES);
    Play("buy buy_bundle_1\nuntil not visible shop_panel\nexpect ruby 100\nexpect gold 1000\nexpect item.110000 2");
    Play("expect event user_property shop_full_ingame");
    // The empty stack shows that the shop has left it and that no reward popup was put there.
    EXPECT_EQ(Stacked(), 0);
}

// Notes each item the shop wants taught and keeps its callback, so that the test can play the
// player's click, even more than once.
struct FakeTutor : engine::Component, FreeItemTutor {
    void ShowFreeItemTutorial(int itemId, engine::Object&, engine::Object&, engine::Action onClick) override {
        items.push_back(itemId);
        claim = std::move(onClick);
    }

    std::vector<int> items;
    engine::Action claim;
};

TEST_F(Shop, OnlyTheBoosterThatTheCurrentLevelUnlocksIsTaughtAndItsClaimCountsOnce) {
    Play("progress 2_2\nset ruby 100\nhome");
    auto& tutor = Substitute<FreeItemTutor, FakeTutor>();
    // The level loaded is 2_3, one beyond the progress set above, and it decides which booster is
    // taught.
    core::LevelDataController::Instance().LoadLevel(2, 3);
    Door().OpenShopPanel(shop_tab::BOOSTERS);
    // An assert, because claim is set by the same call that notes the item and must not be run if
    // that call did not come.
    ASSERT_THAT(tutor.items, testing::ElementsAre(core::ItemType::Anti_OverCook));
    tutor.claim();
    // The second claim must add nothing: the count stays at 3, and no rubies are taken.
    tutor.claim();
    Play("expect item.100000 3\nexpect ruby 100");
    Play("expect not tappable buy_shop_item_130000\ntap info_shop_item_130000\nuntil text Unlocks at level 4");
}

// Keeps the pass that the shop asked to open; it stays empty if the shop did not ask.
struct FakeSeller : engine::Component, GoldPassSeller {
    void OpenGoldPassFromShop(services::PassFamily pass) override { opened = pass; }

    std::optional<services::PassFamily> opened;
};

TEST_F(Shop, APassEntryShowsOnlyWhileItsGoldPassIsOnOffer) {
    Play(R"(remote christmas_night_data {"active":true,"level":"2_5"}
            remote easter_event_pass_data {"active":false,"level":"2_5"}
            progress 1_5
            restart
            home)");
    auto& seller = Substitute<GoldPassSeller, FakeSeller>();
    // Both passes are marked as introduced, so that mark cannot be what keeps the spring tile out;
    // the Easter data has active false.
    Play("pref HasShowChristmasNight 1\npref HasShowEasterEP 1\npref cn_level_reward 4\ntap shop");
    Play("expect not visible spring_pass_tile\nexpect not visible gold_pass_tile\ntap get_december_pass\nwait 0.5");
    EXPECT_EQ(seller.opened, services::PassFamily::ChristmasNight);
    // Once the pass has been bought its tile goes, although the event itself is still active.
    Play("pref cn_BuyPack 1\ntap shop\nexpect not visible december_pass_tile");
}

}  // namespace
}  // namespace shop
