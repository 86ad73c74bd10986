/*
 * Tests the season passes from their stored figures up to their screens. Passes calls the rules
 * directly: tickets place the player on a track, reached levels are unlocked, and claims turn into
 * rewards. PassScreens runs the app by script, with taps, kills, restarts and clock jumps, and
 * checks what is left in the preferences and on screen. Both rest on the same persistent state, so
 * a fresh Pass object sees what an earlier one or a controller has changed. The barbecue event's
 * card rotation, payments and introduction are covered the same way.
 */
#include "passes/pass.h"

#include "core/data/data_controller.h"
#include "core/ui_controller.h"
#include "economy/countdown.h"
#include "engine/random.h"
#include "engine/rig.h"
#include "events/reward_names.h"
#include "passes/barbecue/barbecue.h"
#include "passes/event_pass_controller.h"
#include "passes/gold/shop_tiles.h"
#include "platform/preferences.h"
#include "support/game_test.h"
#include "ui/panel.h"

namespace passes {
namespace {

using platform::Prefs;

constexpr int HOUR = 3600, DAY = 24 * HOUR;
/// Of an instant stored as a float.
constexpr double RESOLUTION = 64;

class Passes : public support::GameTest {
protected:
    // Falls below zero once the pass is over.
    double SecondsLeft() const { return pass.PersonalEnd() - economy::LocalSeconds(); }

    // The object stays const while the tests begin, unlock and claim, because the progress lies
    // outside it; the ticket count, for one, is the preference ep_CountLevelPlay.
    const Pass pass{EVENT_PASS};
};

class PassScreens : public support::AppTest {};

TEST_F(Passes, ALateStartEndsWithTheWindowAndAnyOtherLastsTwentyDays) {
    // The window shuts as dayEnd begins. From 10:00 on the 15th to the start of the 17th is 14 +
    // 24 = 38 hours, and such a late starter gets just those. One day more, 62 hours, is enough
    // for the full twenty days, even though these run past the window.
    for (const auto& [dayEnd, seconds] : {std::pair("2026/06/17", 38 * HOUR), {"2026/06/18", 20 * DAY}}) {
        SetRemote("event_pass_data", fmt::format(R"({{"active":true,"dayStart":"2026/06/01","dayEnd":"{}"}})", dayEnd));
        Play("clock 2026-06-15T10:00:00");
        pass.Begin();
        // For a count of seconds between 2^30 and 2^31, as one since 1970 is now, neighbouring
        // floats lie 128 apart, so storing an end can move it by up to 64 seconds.
        EXPECT_NEAR(SecondsLeft(), seconds, RESOLUTION) << dayEnd;
    }
}

TEST_F(Passes, TicketsPlaceThePlayerAndUnlockWhatLiesBehind) {
    struct Case {
        int tickets, level, fillNow, fillMax;
    };
    // Levels cost 2 tickets, then 4, and the last 12, 258 in all; a negative count is treated as
    // none. One ticket fills 1 of 2, the second reaches level 1 with 0 of 4, and 257 leave the
    // last level one short. The cases go upwards, so nothing that an earlier one unlocked can
    // upset a later expectation.
    for (const Case& c : {Case{-4, 0, 0, 2}, {1, 0, 1, 2}, {2, 1, 0, 4}, {257, 29, 11, 12}, {258, 30, 0, 0}}) {
        Prefs().SetInt("ep_CountLevelPlay", c.tickets);
        const Standing standing = pass.CurrentStanding();
        EXPECT_EQ(std::tie(standing.level, standing.fillNow, standing.fillMax),
                  std::tie(c.level, c.fillNow, c.fillMax));
        pass.UnlockReached();
        // Levels are numbered from 0, so index 28 is behind the player only from level 29 on.
        EXPECT_EQ(pass.CanClaim(Side::Free, 28), c.level > 28) << c.tickets;
        EXPECT_EQ(pass.StatusOf(Side::Paid, CHEST) == Status::Claimable, c.level == LEVELS) << c.tickets;
    }
    // Even at the end of the track the paid side stays shut, since the pass has not been bought.
    EXPECT_FALSE(pass.CanClaim(Side::Paid, 0));
    // Tickets of one pass open nothing on another.
    EXPECT_FALSE(Pass(DECEMBER_PASS).HasWaitingReward(Side::Free));
}

TEST_F(Passes, EveryBuiltInRewardPaysSomething) {
    for (const PassRecord* record : ALL_PASSES) {
        const Pass each(*record);
        for (int level = 0; level < LEVELS; ++level) {
            SCOPED_TRACE(fmt::format("{} {}", record->name, level));
            EXPECT_GT(each.TicketsFor(level), 0);
            // Claim is called without any unlock, so this looks at the content of the reward
            // tables alone. A level whose entry could not be turned into a reward would give no
            // card. The paid side of the first level is the only one with three.
            EXPECT_EQ(each.Claim(Side::Free, level).Cards().size(), 1u);
            EXPECT_EQ(each.Claim(Side::Paid, level).Cards().size(), level == 0 ? 3u : 1u);
        }
    }
}

// A currency at the head of a paid reward is all that it pays, even on the first level, which lists three entries.
TEST_F(Passes, ACurrencyFirstPaysThatAmountAndNoItems) {
    struct Case {
        const char* entries;
        int gold, ruby, minutes;
        std::size_t items;
    };
    const Case cases[]{
        {R"({"typeReward": "Coin", "number": 100}, {"typeReward": "Gem", "number": 5}, {"typeReward": "Instant",
             "number": 2})",
         100, 0, 0, 0},
        {R"({"typeReward": "Gem", "number": 5}, {"typeReward": "Coin", "number": 100})", 0, 5, 0, 0},
        {R"({"typeReward": "Limitless Energy", "number": 30}, {"typeReward": "Energy", "number": 1})", 0, 0, 30, 0},
        {R"({"typeReward": "Instant", "number": 2}, {"typeReward": "Gem", "number": 5}, {"typeReward": "Double Coin",
             "number": 3})",
         0, 5, 0, 2},
    };
    // Writes one level of the remote track. The doubled braces come out of the formatting as
    // single ones; the paid entries go in as they are.
    const auto row = [](int level, std::string_view paid) {
        return fmt::format(R"({{"ticketRequire": {}, "itemFree": {{"items": [{{"typeReward": "Gem", "number": 1}}]}},
            "itemVip": {{"items": [{}]}}}})",
                           level + 1, paid);
    };
    for (const Case& c : cases) {
        std::string track = row(0, c.entries);
        // The other levels get one gem each, so the track has all its rows and only the first
        // differs between cases.
        for (int level = 1; level < LEVELS; ++level) track += ", " + row(level, R"({"typeReward": "Gem", "number": 1})");
        SetRemote("item_event_pass_data", R"({"ItemEventPass": [)" + track + "]}");
        const economy::Reward reward = pass.Claim(Side::Paid, 0);
        EXPECT_EQ(std::tie(reward.gold, reward.ruby, reward.energyMinutes), std::tie(c.gold, c.ruby, c.minutes))
            << c.entries;
        EXPECT_EQ(reward.items.size(), c.items) << c.entries;
        EXPECT_FALSE(pass.HoldsEnergyCap()) << c.entries;
    }
}

TEST_F(Passes, TheChestsRollPicksItsRange) {
    // Two random numbers are drawn in turn: the first, 0 to 9, picks the range, the second is the
    // amount within it. Rolls 0 to 7 give 50 to 200, 8 gives 201 to 300 and 9 gives 301 to 400;
    // the pairs sit on the edges of those ranges.
    for (const auto& [roll, rubies] : {std::pair(0, 50), {7, 200}, {8, 201}, {8, 300}, {9, 301}, {9, 400}}) {
        engine::Random().Force(roll);
        engine::Random().Force(rubies);
        EXPECT_EQ(events::SetGemForLastReward(), rubies);
    }
}

TEST_F(PassScreens, ACompleteTrackShowsAtOnceAndItsChestPaysOnce) {
    // 258 tickets complete the track, but the chest also needs the pass bought. The forced roll of
    // 9 allows an amount of 301 to 400, hence 333. The kill half a second after the claim shows
    // that the payment and the mark that it was claimed are both stored by then.
    Play(R"(progress 2_5
            join event_pass 258
            set ruby 0
            home
            tap event_pass
            wait 4
            expect label MAX
            tap chest_gold_pass
            buy buy_event_pass
            roll 9
            roll 333
            tap claim_chest
            wait 0.5
            kill
            home
            tap event_pass
            wait 1
            expect visible reward_chest
            expect not visible claim_chest
            expect ruby 333)");
}

// Seven tickets are one of the six that the third level asks for: the text counts its sixth at a whole bar a second,
// the bar fills at 0.35, and the lock of the level to reach settles two seconds after it has turned up.
TEST_F(PassScreens, TheLastStretchCountsAtItsShareOfASecondAndItsLockSettles) {
    Play("progress 2_5\njoin event_pass 7\npref level_reward 2\npref RewardFirstly 0\nhome\ntap event_pass");
    driver.WaitUntil([&] { return driver.IsVisible("event_pass_panel"); }, "the track");
    // Indexes start at 0, so lock_2 belongs to the third level, the one that 7 - 2 - 4 = 1 ticket
    // is working towards.
    const auto& lock = *driver.Named("event_pass_panel").front()->FindChild("lock_2")->GetInChildren<engine::Animator>();
    std::optional<double> counted, locked, settled;
    // Notes when each thing is first seen, counted from the frame in which the track became
    // visible. The limit of 4 seconds ends the loop if one of them never comes.
    for (double t = 0; t < 4 && !settled; t += playtest::Driver::FRAME) {
        if (!counted && driver.ShowsText("1/6")) counted = t;
        if (!locked && lock.GetObject().IsActive() && lock.State() == "NewLock") locked = t;
        // Idle counts only after NewLock has been seen; otherwise a lock at rest before its
        // animation would pass for a settled one.
        if (locked && lock.State() == "Idle") settled = t;
        driver.Step();
    }
    ASSERT_TRUE(counted && locked && settled);
    EXPECT_LE(*counted, 1.0 / 6 + playtest::Driver::FRAME);
    // The bar goes from empty to 1/6 at 0.35 a second, which takes about 0.48 seconds; the lock
    // turns up when it gets there.
    EXPECT_NEAR(*locked, 1.0 / 6 / 0.35, 0.05);
    EXPECT_NEAR(*settled - *locked, 2, 0.05);
}

TEST_F(PassScreens, TheBackKeyClosesTheTrackWithItsInformation) {
    // One press closes both the information and the track. The 7 tickets cover the first two
    // levels, 2 + 4, and closing leaves that 2 in level_reward.
    Play(R"(progress 2_5
            join event_pass 7
            home
            tap event_pass
            tap pass_info
            wait 0.5
            back
            wait 0.5
            expect not visible event_pass_panel
            expect pref level_reward 2)");
}

TEST_F(PassScreens, TheBackKeyClosesTheGoldPassBeforeTheTrackUnderIt) {
    Play(R"(progress 2_5
            join event_pass 7
            home
            tap event_pass
            tap pass_activate
            until visible gold_pass_panel
            back
            wait 0.5
            expect not visible gold_pass_panel
            expect visible event_pass_panel
            back
            wait 0.5
            expect not visible event_pass_panel)");
    // Both panels must have left the stack as well as the screen.
    EXPECT_EQ(core::UIController::Instance().StackLenght(), 0);
}

TEST_F(PassScreens, AnExpiredTrackClosesAndComesBackAtLaunchForTwoDaysOfGrace) {
    // 1730000 seconds are the pass's twenty days, 1728000, and 2000 more, so the end comes while
    // the gold pass panel lies over the track, and both have to go. The next launch opens the
    // track again with just under two days left, which reads 01d23h, and the free reward can still
    // be claimed.
    Play(R"(progress 2_5
            join event_pass 20
            home
            tap event_pass
            tap pass_activate
            clock +1730000
            wait 1
            expect not visible event_pass_panel
            until tappable zones
            expect not visible event_pass
            pref level_reward 4
            pref showDailyoffer 0
            restart
            tap play
            reach pass_go
            until label 0/2
            expect text 01d23h
            expect tappable claim_free_0
            tap close
            until visible level_list
            expect pref ep_done_event 1)");
}

// Long after the end even the two days of grace lie in the past: the track opens, moves the end on once more, and
// shuts at once, leaving the home screen as it was.
TEST_F(PassScreens, ATrackThatEndedLongAgoOpensAtLaunchAndShutsAtOnce) {
    // 5000000 seconds are almost 58 days, against twenty days of the pass and two of grace.
    Play("progress 2_5\njoin event_pass 20\nhome\nclock +5000000\nrestart\nhome");
    // Read before the track opens, because opening it moves the stored end.
    const double end = Pass(EVENT_PASS).PersonalEnd();
    EXPECT_TRUE(EventPassController::Of(EVENT_PASS).TryOpenOnArrival());
    EXPECT_TRUE(driver.IsVisible("event_pass_panel"));
    EXPECT_NEAR(Pass(EVENT_PASS).PersonalEnd(), end + 2 * DAY, RESOLUTION);
    // Back brings up the quit panel only when no other panel is open, so this shows that the track
    // left nothing behind.
    Play("wait 1\nexpect not visible event_pass_panel\nback\nuntil visible quit_panel");
}

// Reverted once, the cap stays as later play leaves it.
TEST_F(PassScreens, AnEnergyCapClaimedInTheGraceLastsUntilTheGraceEnds) {
    // The claim in the grace raises the cap from 5 to 8. 180000 seconds are 50 hours, past the 48
    // of the grace, and the cap returns to 5. The 8 set after that stands for later play, and a
    // restart must not take it back a second time.
    Play(R"(progress 2_5
            join event_pass 3
            pref ep_BuyPack 1
            home
            tap event_pass
            tap close
            clock +1730000
            pref showDailyoffer 0
            restart
            tap play
            reach pass_go
            tap claim_paid_0
            tap reward_claim
            home
            expect pref MAX_ENERGY 8
            clock +180000
            wait 0.5
            expect pref MAX_ENERGY 5
            pref MAX_ENERGY 8
            restart
            home
            expect pref MAX_ENERGY 8)");
}

TEST_F(PassScreens, TheEndOfAnotherEventLeavesThePassItsEnergyCap) {
    // The clock moves 200 seconds past two days, while the pass that granted the cap still has
    // most of its twenty to run. The cap must therefore stay at 8.
    Play(R"(progress 2_5
            join event_pass 3
            join event heart
            pref ep_BuyPack 1
            home
            tap event_pass
            tap claim_paid_0
            tap reward_claim
            home
            clock +173000
            wait 0.5
            expect pref EnergyRevertETD 2
            expect pref MAX_ENERGY 8)");
}

TEST_F(PassScreens, TheSpringTrackCountsItsOwnSeconds) {
    Play(R"(clock 2027-04-01T10:00:00
            progress 2_5
            join spring_pass 3
            home)");
    // Taken once, to the nearest second: 10.9 seconds left, less the frames before the panel opens, show as 11.
    driver.clock.Advance(Pass(SPRING_PASS).PersonalEnd() - economy::LocalSeconds() - 10.9);
    // Setting the clock back by 5000 seconds must not prolong the countdown, which goes by the
    // time spent on the panel: after about 8 of its 11 seconds the panel is still open, after 12
    // it has closed.
    Play(R"(tap spring_pass
            wait 0.3
            expect text 00m:11s
            clock -5000
            wait 8
            expect visible spring_pass_panel
            wait 4
            expect not visible spring_pass_panel)");
}

TEST_F(PassScreens, ASwitchedOffPassHidesAndGivesBackTheEnergyCap) {
    // The pass is switched off remotely with its raised cap still in force, and the restart takes
    // the cap from 8 back to 5.
    Play(R"(progress 2_5
            join event_pass 3
            home
            pref MAX_ENERGY 8
            remote event_pass_data {"active":false}
            restart
            home
            expect not visible event_pass
            expect pref MAX_ENERGY 5)");
}

TEST_F(PassScreens, DevelopersCanAddTickets) {
    Play("progress 2_5\njoin event_pass 3\nhome\nexpect not visible event_pass_add_5");
    // The buttons appear for a user whose ID is on the device list. The menu is loaded again after
    // the change, and the taps then add 5 and 1 to the 3 tickets.
    core::Data().deviceIdData.deviceId = {"tester"};
    core::Data().GetGameData().userID = "tester";
    Play("scene MainMenu\nhome\ntap event_pass_add_5\ntap event_pass_add_1\nexpect pref ep_CountLevelPlay 9");
    Play("expect not visible december_pass_add_1");
}

TEST_F(Passes, ASeasonTileTakesTheRubyTilesPlaceOrMovesItOver) {
    Play("join december_pass 3");
    for (const bool isFullShop : {false, true}) {
        engine::Object& page = engine::CreateObject("page");
        engine::Object& rubies = page.AddChild("rubies");
        const engine::Object& tile = page.AddChild("tile");
        page.Add<PackShopSeasonPassController>(DECEMBER_PASS, rubies, isFullShop);
        const auto& scroll = page.Add<ScrollForShopRubyController>();
        // The components need frames to run before the tiles stand in their final places.
        driver.Step(2);
        EXPECT_TRUE(tile.IsActive());
        EXPECT_EQ(rubies.IsActive(), isFullShop);
        // In the full shop both tiles show, and the rubies move 425 to the right of the season
        // tile. Elsewhere the season tile stands exactly where the hidden rubies were.
        EXPECT_EQ(rubies.position.x - tile.position.x, isFullShop ? 425 : 0);
        EXPECT_EQ(page.position.x, scroll.posX);
    }
}

TEST_F(Passes, BarbecuePacksRotateFromTheLastPurchase) {
    // Moves the clock on from where the last call left it, so the hours add up over the test.
    // Gives the card's id, or 0 if there is none, and the time left; the added half hour rounds it
    // to the nearest whole hour.
    const auto offerAfter = [&](int hours) {
        Play(fmt::format("clock {:+}", hours * HOUR));
        const barbecue::Offer offer = barbecue::CurrentOffer();
        return std::pair(offer.card ? offer.card->id : 0, (offer.secondsLeft + HOUR / 2) / HOUR);
    };
    EXPECT_EQ(offerAfter(0), std::pair(1, 8));
    // Turns last 8 hours. After 17 hours two have passed and the third is 1 hour old, which leaves
    // 7.
    EXPECT_EQ(offerAfter(17), std::pair(3, 7));
    barbecue::Cards()[1].MarkPurchased();
    // A purchase starts the turns anew: 1 hour later 7 are left, where the old rhythm would have
    // left 6.
    EXPECT_EQ(offerAfter(1), std::pair(1, 7));
    EXPECT_EQ(offerAfter(8), std::pair(2, 7));
    barbecue::Cards()[0].MarkPurchased();
    EXPECT_EQ(offerAfter(1), std::pair(2, 7));
    EXPECT_EQ(offerAfter(17), std::pair(0, 6));
    EXPECT_EQ(offerAfter(7), std::pair(2, 7));
    // This is 11 hours before the last purchase. The turns are counted backwards as well: 5 hours
    // into one, 3 left.
    EXPECT_EQ(offerAfter(-36), std::pair(3, 3)) << "a clock that was set back";
}

TEST_F(PassScreens, ABarbecueCardThatTheCatalogueLeavesEmptySellsNothingAndItsPaymentWaits) {
    // The remote catalogue lists a single ruby pack, so the barbecue cards have no content. A
    // payment that arrives all the same is kept pending, not confirmed without goods, and the next
    // launch hands over the 2 items.
    Play(R"(remote bbq_event_data {"timeStart":"2026/06/01","timeEnd":"2026/06/20"}
            remote iap_packs {"packs":[{"id":"com.griddlerush.ruby1","price":0.99,"rubyAmount":45}]}
            clock 2026-06-05T10:00:00
            restart
            progress 1_7
            set stars.51_3 1
            set item.110000 0
            home
            tap barbecue_pack
            until visible barbecue_buy
            expect not tappable barbecue_buy
            store pays bbq1
            wait 0.5
            expect pending 1
            expect item.110000 0
            kill
            home
            until item.110000 2
            expect pending 0)");
}

// An introduction that was never closed greets the player again while their fifteen days last, and not after them,
// though the event's own dates still run: its close would open the restaurant of an event that is over.
TEST_F(PassScreens, TheBarbecueIntroductionGreetsOnlyWhileThePlayersDaysLast) {
    // 1209600 seconds are 14 days, still within the player's fifteen, so the introduction comes
    // again. Two days more make 16, while the event itself runs until the end of July.
    Play(R"(remote bbq_event_data {"timeStart":"2026/06/01","timeEnd":"2026/07/31"}
            clock 2026-06-02T10:00:00
            restart
            progress 1_7
            home
            pref HasShowBBQEventIntroPopup 0
            clock +1209600
            restart
            tap play
            reach event_intro_play
            kill
            clock +172800
            tap play
            until scene MainMenu)");
    for (double waited = 0; waited < 10; waited += playtest::Driver::FRAME) {
        ASSERT_FALSE(driver.IsVisible("event_intro")) << waited;
        ASSERT_FALSE(driver.IsVisible("event_map")) << waited;
        const auto panels = engine::FindAll<ui::Panel>();
        // Closes whatever else opens, so that an introduction waiting its turn behind another
        // popup would come up. A panel already closing is left alone, and with none open Back is
        // not pressed, as it would bring up the quit panel.
        if (!panels.empty() && !panels.back()->IsClosing()) driver.Back();
        driver.Step(1);
    }
    Play("expect not visible barbecue_event\nexpect pref HasShowBBQEventIntroPopup 0");
}

TEST_F(PassScreens, TheBarbecuesEndClosesItsOpenPackPanelOnce) {
    // The event ends as the 20th begins, 30 seconds after the start, so the wait of 31 crosses the
    // end with the panel open. The pack button can be tapped again afterwards, which shows that
    // the closing is not repeated.
    Play(R"(remote bbq_event_data {"timeStart":"2026/06/01","timeEnd":"2026/06/20"}
            clock 2026-06-19T23:59:30
            restart
            progress 1_7
            set stars.51_3 1
            home
            expect text 00h00m
            tap barbecue_pack
            wait 31
            expect not visible barbecue_panel
            until tappable barbecue_pack
            expect not visible barbecue_event)");
}

}  // namespace
}  // namespace passes
