/*
 * Checks when the game's paid offers appear, what they cost and what they grant: rotating sale
 * packs, starter and thank-you packs, flash sales, daily cards and holiday packs. Most tests drive
 * a running game with scripts given to Play and call the shop's controllers directly in between.
 * What is due depends largely on the clock and on instants kept in Prefs, so a test sets these
 * before it asks. Stored instants are rounded to single precision, so a time close to a limit can
 * fall on either side of it. Panels have to be closed between steps, since an open one stays on
 * the UI stack and takes the back key.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "core/data/data_controller.h"
#include "core/data/level_data_controller.h"
#include "core/data/player_classify_controller.h"
#include "economy/countdown.h"
#include "core/item_type.h"
#include "core/ui_controller.h"
#include "platform/clock.h"
#include "platform/local/local_analytics.h"
#include "platform/preferences.h"
#include "shop/home_offers.h"
#include "shop/offers/flash_sale.h"
#include "shop/offers/sale_packs.h"
#include "shop/offers/starter_pack.h"
#include "shop/seasonal/holidays.h"
#include "shop/timing.h"
#include "support/game_test.h"

namespace shop {
namespace {

using core::Data;
using platform::Prefs;
using testing::ElementsAre;
using testing::IsSupersetOf;
using enum SalePack::Kind;
namespace Item = core::ItemType;

// Asks SaleSchedule itself which pack is due, without opening a panel, so a rotation can be
// followed by pack names alone.
class SaleRotation : public support::GameTest {
protected:
    /// Moves the clock on, and names the offer of the tier's player.
    std::string After(int hours, int tier) {
        Play(fmt::format("clock +{}", hours * HOUR));
        // A new SaleSchedule is built for each call, so the rotation has to go on from what was
        // stored and not from the object.
        const auto offer = SaleSchedule(tier).Advance();
        // Id("") gives the prefix that product ids share. Cutting off its length turns
        // com.griddlerush.ruby3sale40 into ruby3sale40.
        return offer ? offer->pack.Id().substr(services::product::Id("").size()) : "none";
    }
};

// The three kinds last 20, 16 and 12 hours.

TEST_F(SaleRotation, ATierRunsThroughItsSalesAndStartsOverAfterAWholeCycle) {
    // The hours are steps, not totals: they add up to 0, 19, 21, 38, 51 and 97. The first sale is
    // still on at 19 and over at 21, past its 20 hours. At 51 the third is still named, 13 hours
    // after it was first seen, and only the long step to 97 brings back the first.
    const std::pair<int, const char*> steps[] = {{0, "ruby3sale20"},  {19, "ruby3sale20"}, {2, "ruby3sale40"},
                                                 {17, "ruby3sale60"}, {13, "ruby3sale60"}, {46, "ruby3sale20"}};
    for (const auto& [hours, offer] : steps) EXPECT_EQ(After(hours, 0), offer) << hours;
}

// A bought pack does not vanish at once: it is still named an hour later, and the ruby4 packs
// follow when its 20 hours are over.
TEST_F(SaleRotation, APurchaseLeadsOnToTheNextTierAndThenToNothing) {
    After(0, 0);
    SaleSchedule::MarkBought({0, ORIGIN});
    const std::pair<int, const char*> steps[] = {
        {1, "ruby3sale20"}, {20, "ruby4sale20"}, {20, "ruby4sale40"}, {16, "ruby4sale60"}};
    for (const auto& [hours, offer] : steps) {
        Play("clock +130");  // past the rounding of the stored instants
        EXPECT_EQ(After(hours, 0), offer) << hours;
    }
    // With a pack of the second tier bought as well, there is no further tier for this player to
    // be led to.
    SaleSchedule::MarkBought({1, SALE_LEVEL_2});
    // The first pack's stamp is put 21 hours back, one more than the longest kind lasts, so its
    // remaining time cannot be what is offered.
    Prefs().SetFloat("time_stamp_" + SalePack{0, ORIGIN}.Id(), UtcStamp() - 21 * HOUR);
    EXPECT_EQ(After(0, 0), "none");
}

// Tier 1 does not start over by itself as tier 0 does: 100 hours after its 60 sale was reached,
// the same pack is still named.
TEST_F(SaleRotation, TheMiddleTiersDeepestSaleStaysUntilATopPackIsBought) {
    After(0, 1);
    After(21, 1);
    EXPECT_EQ(After(17, 1), "ruby4sale60");
    EXPECT_EQ(After(100, 1), "ruby4sale60");
    const auto both = SaleSchedule(1).Advance();
    // While the rotation rests on its last sale, the original offer's icon and the sale's icon are
    // both to be shown.
    EXPECT_TRUE(both->originIcon && both->saleIcon);

    // A purchase in tier 2 starts the rotation of tier 1 afresh: the 20 sale is due at once and
    // the 40 sale 21 hours later.
    SaleSchedule::MarkBought({2, SALE_LEVEL_1});
    EXPECT_EQ(After(0, 1), "ruby4sale20");
    EXPECT_EQ(After(21, 1), "ruby4sale40");
}

class Offers : public support::AppTest {
protected:
    // Counts the panels on the UI stack. Tests expect 0 after a close, since an entry left behind
    // would take the next press of the back key.
    static int Stacked() { return core::UIController::Instance().StackLenght(); }
    // Makes a stored instant look the given number of hours old, fractions included. The value is
    // a float and so is rounded, which is why callers use hours well to one side of a limit, such
    // as 71 and 73.
    static void SetHoursAgo(const char* key, float hours) { Prefs().SetFloat(key, UtcStamp() - hours * HOUR); }
};

TEST_F(Offers, TheSaleButtonSellsTheNextTiersPackWhenItAdvertisesIt) {
    // The pref marks the first tier's 40 sale as bought, and 75600 seconds are 21 hours, so the
    // ruby4 pack is the one to come.
    Play("progress 2_5\nset ruby 0\nhome\npref com.griddlerush.ruby3sale40 1\nclock +75600");
    PacksLogicController::Instance().reloadSale();
    // Twenty hours less the 70 seconds waited is 19h 58m; "19h 5" leaves the last digit of the
    // minutes open. Another 90000 seconds, 25 hours, outlast the offer, and the wait of 1.1 lets
    // the countdown tick once more and stop at zero.
    Play("wait 70\nexpect text 19h 5\nclock +90000\nwait 1.1\nexpect label 0m 0s");
    // The button is pressed with its countdown at zero, and the pack sold must still be the ruby4
    // one: the price, the 580 rubies and the bought mark show which it was.
    Play(
        "tap sale_pack\nexpect label $9.99\nbuy offer_buy\nexpect ruby 580\nexpect pref com.griddlerush.ruby4sale20 1");
    Play("wait 0.5\nback\nwait 0.5");
    EXPECT_EQ(Stacked(), 0);
}

// Whatever panel pays it, an offer's reward popup is what the back key closes next.
TEST_F(Offers, ThePopupOfAnOfferTakesTheBackKey) {
    // Each script ends with a payment or a watched video that leads to a reward popup, each time
    // from a different panel.
    for (const char* purchase : {
             // before any payment, which takes the video out of the shop
             "progress 1_5\nhome\ntap ruby_counter\ntap watch_free_rubies\nwatch ad",
             "progress 1_5\nhome\ntap ruby_counter\nbuy buy_rubies_2",
             "progress 1_6\nhome\noffer appreciation\nbuy offer_buy",
             "progress 1_7\nhome\ntap daily_offer\nbuy buy_daily_card_0",
             "clock 2026-12-27T10:00:00\nprogress 1_4\nrestart\nhome\noffer season hld\nuntil visible "
             "season_pack_1\nbuy buy_season_pack_1",
         }) {
        SCOPED_TRACE(purchase);
        Play(purchase);
        // The back key is pressed once only. If the offer's own panel lay above the popup on the
        // stack, that press would close the panel and reward_claim would still be visible. The
        // kill ends the game before the next script.
        Play("until visible reward_claim\nwait 0.5\nback\nwait 0.5\nexpect not visible reward_claim\nkill");
    }
}

TEST_F(Offers, AfterALevelTheStarterOfferComesBeforeTheSalePack) {
    struct Case {
        float starterHours, saleHours;
        int wins, energy;
        const char* panel;
    };
    // Rows one to three differ only in wins and energy: seven hours after the starter's stamp, two
    // wins are too few, while three wins or empty energy open it. At 13 hours it needs neither.
    // The sale opens at 13 hours when the starter's stamp is one hour old, but not at 7, nor at 5
    // even with three wins and no energy.
    const Case cases[] = {{7, 13, 2, 5, ""},
                          {7, 13, 3, 5, "starter_panel"},
                          {7, 13, 0, 0, "starter_panel"},
                          {13, 1, 0, 5, "starter_panel"},
                          {1, 13, 0, 5, "sale_panel"},
                          {1, 7, 0, 5, ""},
                          {1, 5, 3, 0, ""}};
    Play("progress 2_5\nhome");
    // This key holds the age of the whole starter offer and stays as it is for all rows, while
    // starter_pack_timestamp is set anew for each.
    SetHoursAgo("starter_pack", 14);
    for (const auto& [starterHours, saleHours, wins, energy, panel] : cases) {
        SCOPED_TRACE(fmt::format("{} {} {} {}", starterHours, saleHours, wins, energy));
        // Stamps, wins and energy are all set again for each row, so no row depends on what the
        // panel before it changed.
        SetHoursAgo("starter_pack_timestamp", starterHours);
        SetHoursAgo("pack_timestamp", saleHours);
        core::PlayerClassifyController::Instance().winCount = wins;
        Data().SetEnergy(energy);
        // An empty name means that nothing is due. A mismatch ends the test here, since the script
        // below would otherwise wait on the wrong panel and spoil the rows after it.
        ASSERT_EQ(ShowDuePack(), *panel != 0);
        if (*panel) Play(fmt::format("expect visible {}\nback\nwait 0.6", panel));
    }
}

TEST_F(Offers, APlayerOfNoSaleSegmentIsOfferedNoSalePack) {
    Play("progress 1_9\nhome\nexpect not visible sale_pack\nexpect not visible hot_sale_pack");
    ASSERT_EQ(core::PlayerClassifyController::Instance().GetPlayerClassifyLevelForPack(), 0);
    // At 100 hours the starter's two stages are long over, so of the two offers only the sale
    // could still be due, and 13 hours with no energy would otherwise speak for it.
    SetHoursAgo("starter_pack", 100);
    SetHoursAgo("pack_timestamp", 13);
    Data().SetEnergy(0);
    EXPECT_FALSE(PacksLogicController::Instance().CanOpenPackPanel());
    EXPECT_FALSE(ShowDuePack());
    // Even the button's own handler, called directly, must open nothing for this player.
    PacksLogicController::Instance().OnClickOpenPackPanel();
    Play("wait 0.5\nexpect not visible sale_panel");
}

TEST_F(Offers, APayerGetsNoSecondStarterStageAndAShortRemoteListKeepsTheOtherItems) {
    // Both stages are cut to an hour here. The list names two items and only one amount, so 120000
    // gets the 9 and 130000 gets nothing.
    Play(
        R"(remote iap_packs {"packs":[{"id":"com.griddlerush.starterpack","lifeTime":3600,"rubyAmount":1,"itemIds":[120000,130000],"itemAmounts":[9]},{"id":"com.griddlerush.starterpack90","lifeTime":3600}]}
            progress 1_6
            set ruby 0
            home)");
    EXPECT_FALSE(StarterPackController::CanDisplayPack());
    // An hour and a half lies past the first stage and inside the second, so what hides the button
    // is that the player has paid.
    SetHoursAgo("starter_pack", 1.5f);
    Data().SetUserIapValue(1);
    StarterPackController::Instance().ShowIcon();
    Play("expect not visible starter_pack");

    // The panel can still be opened for a payer, but without a countdown. The purchase gives 200
    // rubies, not the remote rubyAmount of 1, and item 100000 arrives though the remote list does
    // not name it.
    ASSERT_TRUE(RepeatStarterPack());
    Play("expect not text Sale time left\nbuy offer_buy");
    Play("expect ruby 200\nexpect item.120000 9\nexpect item.130000 0\nexpect item.100000 3");
}

TEST_F(Offers, TheThankYouPackFollowsBothStarterStagesForAPlayerWhoNeverPaid) {
    Play("progress 1_6\nset ruby 0\nhome");
    // The thank-you pack becomes due between 71 and 73 hours after the starter offer began.
    SetHoursAgo("starter_pack", 71);
    EXPECT_FALSE(StarterPackController::CanShowAppreciationPack());
    SetHoursAgo("starter_pack", 73);
    ASSERT_TRUE(StarterPackController::CanShowAppreciationPack());
    Play("offer appreciation\nuntil text Sale time left\nbuy offer_buy\nexpect ruby 200\nexpect item.110000 4");
    // One purchase ends the offer, although the starter's stamp is still old enough for it.
    EXPECT_FALSE(StarterPackController::CanShowAppreciationPack());
}

TEST_F(Offers, AFlashSaleSellsWhatThePlayerLacksAtTheirRanksPrice) {
    struct Case {
        core::PlayedLevelData played;
        int rank;
        const char* sku;
    };
    // The number after "flash" follows the level played: rows one and two use the same boosters in
    // a different order and both get flash3, and a third booster makes it flash4. Rows with result
    // 0 go by loseType instead. The last number follows the rank: 0 and 1 give 1, 2 gives 2, and
    // both 3 and 5 give 3.
    const Case cases[] = {
        {{.result = 1, .UsedBoosterList = {Item::Add_Seconds, Item::Instant_Cook}}, 1, "flash3_1"},
        {{.result = 1, .UsedBoosterList = {Item::Instant_Cook, Item::Add_Seconds}}, 2, "flash3_2"},
        {{.result = 1, .UsedBoosterList = {Item::Add_Seconds, Item::Instant_Cook, Item::AutoServe}}, 5, "flash4_3"},
        {{.result = 0, .loseType = Item::Double_Coin}, 0, "flash2_1"},
        {{.result = 0, .loseType = 3}, 3, "flash1_3"},
    };
    Play(
        "progress 2_6\nset item.100200 5\nset item.120000 2\nset item.130000 4\nhome\npref fs_waittime 0.0\nclock "
        "+200");
    EXPECT_FALSE(ShowFlashSale()) << "no level was played";
    for (const auto& [played, rank, sku] : cases) {
        core::LevelDataController::Instance().playedLevelData = played;
        Data().SetRank(rank);
        ASSERT_TRUE(ShowFlashSale());
        EXPECT_EQ(driver.Named("offer_buy").front()->Get<services::CookingIAPButton>()->ProductId(),
                  services::product::Id(sku));
        // Leaving takes two taps, the close button and then offer_leave. After an offer turned
        // down the next waits two days, 172800 seconds: 172000 is still too early, and the 1000
        // added below goes past it.
        Play("tap flash_sale_panel/Body/close\ntap offer_leave\nwait 0.5\nclock +172000");
        EXPECT_FALSE(ShowFlashSale());
        Play("clock +1000");
    }
    // The level and rank of the last row are still set, so the sale bought here is the one that
    // row names.
    ASSERT_TRUE(ShowFlashSale());
    // After a purchase the wait is shorter: 86600 seconds, 200 more than a day, are enough for the
    // next sale.
    Play("buy offer_buy\nexpect item.100100 22\nwait 0.5\nback\nwait 0.5\nclock +86600");
    EXPECT_EQ(Stacked(), 0);
    EXPECT_TRUE(ShowFlashSale());
}

TEST_F(Offers, TheRankPicksTheDailyCards) {
    Play("progress 1_7\nhome");
    // Ranks 0 and 1 get the same pair of cards, while 3 and 5 each get a dearer pair.
    const std::tuple<int, const char*, const char*> cases[] = {
        {0, "$0.99", "$4.99"}, {1, "$0.99", "$4.99"}, {3, "$9.99", "$19.99"}, {5, "$19.99", "$49.99"}};
    for (const auto& [rank, first, second] : cases) {
        Play(fmt::format("set rank {}\ntap daily_offer\nexpect label {}\nexpect label {}\nback\nwait 1", rank, first,
                         second));
    }
}

/// The publisher's resource records of one place, as "item amount", oldest first.
std::vector<std::string> ResourcesOf(const std::string& place) {
    std::vector<std::string> records;
    for (const std::string& data : engine::Use<platform::LocalPublisherAnalytics>().journal.DataOf("resource")) {
        const auto record = nlohmann::ordered_json::parse(data);
        // The place is stored under itemType. Indexing a record that lacks the key gives null,
        // which equals no place, so such a record is passed over.
        if (record["itemType"] != place) continue;
        records.push_back(fmt::format("{} {}", record["itemId"].get<std::string>(), record["amount"].get<int>()));
    }
    return records;
}

// Collects the texts below a card in the order in which the engine finds them. Callers match with
// IsSupersetOf, so neither that order nor a card's other labels matter.
std::vector<std::string> TextsOf(const engine::Object& card) {
    std::vector<std::string> texts;
    for (const engine::Text* text : card.GetAllInChildren<engine::Text>()) texts.push_back(text->Get());
    return texts;
}

TEST_F(Offers, ADailyCardRecordsItsRubiesThenItsGoldThenItsEnergy) {
    Play("progress 1_7\nhome\nset rank 0\ntap daily_offer\nbuy buy_daily_card_0\nexpect ruby 50");
    // ElementsAre wants exactly these three records in this order, so an extra or repeated one
    // fails too.
    EXPECT_THAT(ResourcesOf("daily_offer_item"), ElementsAre("ruby 50", "gold 500", "unlimit energy 15"));
}

/// Whatever the fraction of a second that the clock stands at, the daily offer's video cooldown shows one second less
/// at each second.
TEST_F(Offers, TheDailyVideosCooldownShowsOneSecondLessEachSecond) {
    Play("progress 1_7\nhome\ntap daily_offer\nwait 0.5");
    for (const double phase : {0.0, 0.25, 0.5, 0.95}) {
        SCOPED_TRACE(phase);
        Data().SetVideoDailyDuration(3600);
        Data().SetVideoDailyTimeStamp(platform::UtcNow().SecondsSince2000() - 1000 - phase);
        // An hour less 1000 seconds leaves 2600. After 1.02 seconds and a phase of 0 that is
        // 2598.98, and with a phase of 0.95 it is 2598.03; both are cut to 2598, which is
        // 00:43:18. A larger phase or a longer first wait would tip the last case into the next
        // second.
        Play("wait 1.02\nexpect label 00:43:18");
        for (const char* shown : {"00:43:17", "00:43:16", "00:43:15", "00:43:14"}) {
            Play(fmt::format("wait 1\nexpect label {}", shown));
        }
    }
}

TEST_F(Offers, AHolidayCardShowsAndRecordsNoRubiesAsZero) {
    Play(R"(clock 2026-12-27T10:00:00
            progress 1_4
            remote iap_packs {"packs":[{"id":"com.griddlerush.es2","price":4.99,"unlimitedEnergyTime":30,"itemIds":[110000],"itemAmounts":[3]}]}
            restart
            home)");
    ASSERT_TRUE(IntroduceSeasonalPack());
    Play("until visible season_pack_1");
    const auto cardTexts = [this](const char* name) { return TextsOf(*driver.Named(name).front()); };
    // The remote catalogue has no entry for the first card, so its goods are all zero and are
    // written out as zeros instead of being left blank.
    EXPECT_THAT(cardTexts("season_pack_1"), IsSupersetOf({"0", "0 min"}));
    EXPECT_THAT(cardTexts("season_pack_2"), IsSupersetOf({"0", "30 min", "x3"}));
    Play("buy buy_season_pack_2\nexpect pref ne2 1");
    // The zero rubies still make a record of their own, while the three items on the card make
    // none here.
    EXPECT_THAT(ResourcesOf("event_year"), ElementsAre("ruby 0", "unlimit energy 30"));
}

// The card is paid for as it was shown, though a newer catalogue arrives while it is open.
TEST_F(Offers, AHolidayCardGrantsTheGoodsThatItShowed) {
    Play(R"(clock 2026-12-27T10:00:00
            progress 1_4
            remote iap_packs {"packs":[{"id":"com.griddlerush.es2","price":4.99,"itemIds":[110000],"itemAmounts":[3]}]}
            restart
            home
            set item.110000 0
            set item.120000 0)");
    ASSERT_TRUE(IntroduceSeasonalPack());
    // The second catalogue swaps both the item and its amount once the card is visible. Both items
    // were set to 0 before, so the counts at the end are just what the purchase granted.
    Play(R"(until visible season_pack_2
            remote iap_packs {"packs":[{"id":"com.griddlerush.es2","price":4.99,"itemIds":[120000],"itemAmounts":[5]}]}
            buy buy_season_pack_2
            expect item.110000 3
            expect item.120000 0)");
}

TEST_F(Offers, OverlappingHolidaysShowInOrderAndOnlyWhenUnlocked) {
    // Five windows, of which two give a panel. An unreadable start does not keep Women's Day out;
    // Valentine has eventPack false, Earth Day needs level 9, and usday, with the earliest end,
    // gives none either. Women's Day comes before Easter although the data lists Easter first.
    Play(
        R"(remote event_data {"easterday":{"timeStart":"2026/6/1","timeEnd":"2026/7/1"},"womenday":{"timeStart":"bad","timeEnd":"2026/7/1"},"valentine":{"eventPack":false,"timeStart":"2026/6/1","timeEnd":"2026/7/1"},"earthday":{"timeStart":"2026/6/1","timeEnd":"2026/7/1","level":9},"usday":{"timeStart":"2026/6/1","timeEnd":"2026/6/15"}}
            progress 1_4
            restart
            home)");
    // Nothing can be repeated before it has been introduced once.
    EXPECT_FALSE(RepeatSeasonalPack());
    // The same walk is done twice, first with introductions and then with repeats: each gives
    // every open holiday one panel and then returns false.
    for (const auto step : {IntroduceSeasonalPack, RepeatSeasonalPack}) {
        for (const char* title : {"Women's Day", "Easter"}) {
            ASSERT_TRUE(step());
            Play(fmt::format("until label {}\nback\nwait 0.5", title));
        }
        EXPECT_FALSE(step());
    }
    Play("expect visible wd_pack\nexpect visible ed_pack\nexpect not visible etd_pack");
}

TEST_F(Offers, AHolidaysPanelClosesOnceWhenItsTimeIsUpAndItsButtonGoesWhenSoldOut) {
    Play("clock 2026-12-27T10:00:00\nprogress 1_4\nhome");
    ASSERT_TRUE(IntroduceSeasonalPack());
    // A showing lasts 48 hours, 172800 seconds, so this is 100 seconds past its end. The stack is
    // checked as well, because a panel that left it twice or not at all would upset the back key.
    Play("clock +172900\nwait 1\nexpect not visible season_panel");
    EXPECT_EQ(Stacked(), 0);

    // With three of the four packs marked as bought, the panel has only the fourth left, and
    // buying that one must take the button away.
    Play("pref ne1 1\npref ne2 1\npref ne3 1\nrestart\nhome\ntap ne_pack\nexpect not visible season_pack_3");
    Play("buy buy_season_pack_4\nexpect pref ne4 1\nexpect event event_year NoelDay_4\ntap reward_claim\nwait 1");
    Play("expect not visible ne_pack");
}

// Only a close goes on with the greeting: a panel whose time runs out in it just goes, and the HUD comes back.
TEST_F(Offers, AHolidaysPanelThatRunsOutInAGreetingOpensNothingMore) {
    Play("clock 2026-12-27T10:00:00\nprogress 1_5\npref HasShowNoelDay 1\nhome");
    // The key holds the end of the showing in local time. An hour from now is near enough for the
    // 3700 seconds below to pass it while the panel is open.
    Prefs().SetFloat("ne_pack", LocalStamp() + HOUR);
    Play("restart\ntap play\nreach buy_season_pack_1\nclock +3700\nwait 1\nexpect not visible season_panel");
    EXPECT_EQ(Stacked(), 0);
    // The wait leaves time for a level list that the pressed play button might still open.
    Play("until tappable zones\nwait 2\nexpect not visible level_list");
}

TEST_F(Offers, AHolidaysButtonCanBePutAwayAndBroughtBack) {
    Play("clock 2026-12-27T10:00:00\nprogress 1_4\nhome");
    Prefs().SetFloat("ne_pack", LocalStamp() + HOUR);
    auto& christmas = *engine::Find<NoelDayPackController>();
    // The end lies an hour ahead, yet the button stays away until the holiday has had its first
    // showing.
    christmas.ShowIcon();
    Play("expect not visible ne_pack");
    ASSERT_TRUE(christmas.TryFirstShowing());
    EXPECT_TRUE(engine::Find<NoelDayPackPanelController>());
    Play("home\nexpect visible ne_pack");

    // Buying puts the button away and sets the mark, but the mark alone does not bar it: ShowIcon
    // brings it back while the showing lasts.
    christmas.OnBuy();
    Play("wait 1.1\nexpect not visible ne_pack\nexpect pref has_buy_ne_pack 1");
    christmas.ShowIcon();
    Play("expect visible ne_pack");
}

// Checked in every frame: the button goes in the first frame whose clock, in the single precision of its end, has
// reached that end, however the seconds of its countdown fall.
TEST_F(Offers, AHolidaysButtonGoesInTheFrameThatReachesItsEnd) {
    Play("clock 2026-12-27T10:00:00\nprogress 1_4\npref HasShowNoelDay 1\nhome");
    auto& christmas = *engine::Find<NoelDayPackController>();
    // The quarters shift where the whole seconds of the countdown fall against the end.
    for (const double before : {40., 40.25, 40.5, 40.75}) {
        SCOPED_TRACE(before);
        Prefs().SetFloat("ne_pack", LocalStamp() + HOUR);
        christmas.ShowIcon();
        Play("wait 0.5\nexpect visible ne_pack");
        // The end is read back because the stored float is a rounded form of the sum that was
        // written.
        const float end = Prefs().GetFloat("ne_pack");
        // The clock jumps to shortly before the end, and the loop then steps frame by frame until
        // the rounded clock reaches it, which can be seconds before the exact clock does.
        driver.clock.Advance(end - economy::LocalSeconds() - before);
        while (LocalStamp() < end) driver.Step();
        // Adds up how long the button outlives its end. The limit of two seconds stops the loop if
        // the button does not go at all.
        double shown = 0;
        while (driver.IsVisible("ne_pack") && shown < 2) {
            driver.Step();
            shown += playtest::Driver::FRAME;
        }
        EXPECT_LE(shown, 2 * playtest::Driver::FRAME);
    }
}

TEST_F(Offers, AHolidayCardThatTheCatalogueLeavesEmptySellsNothingAndItsPaymentWaits) {
    // A remote catalogue replaces the built-in one whole, and this one has no holiday packs.
    Play(R"(clock 2026-12-27T10:00:00
            progress 1_4
            remote iap_packs {"packs":[{"id":"com.griddlerush.ruby1","price":0.99,"rubyAmount":45}]}
            restart
            home
            set ruby 0)");
    ASSERT_TRUE(IntroduceSeasonalPack());
    // The card cannot be bought, so the payment comes from the store's side. It must stay pending
    // and grant nothing while the catalogue has no goods for it. The 60 rubies after the new start
    // cannot come from the remote list, whose only pack holds 45.
    Play(R"(until visible season_pack_1
            expect not tappable buy_season_pack_1
            store pays es1
            wait 0.5
            expect pending 1
            expect ruby 0
            expect pref ne1 0
            kill
            home
            until ruby 60
            expect pending 0)");
}

TEST_F(Offers, AHolidaysWindowIsWholeLocalDaysAndItsCountdownKeepsEveryHour) {
    Play(R"(remote event_data {"blackfriday":{"timeStart":"2024/11/25","timeEnd":"2024/11/30"}}
            progress 1_4
            restart
            home)");
    const auto& blackFriday = *engine::Find<BlackFriDayPackController>();
    // The start day counts from its first second and the end day is not part of the window: the
    // 25th to the 29th are open, and midnight of the 30th is closed.
    const std::pair<const char*, bool> instants[] = {{"2024-11-24T23:59:59", false},
                                                     {"2024-11-25T00:00:00", true},
                                                     {"2024-11-29T23:59:59", true},
                                                     {"2024-11-30T00:00:00", false}};
    for (const auto& [instant, isOpen] : instants) {
        Play(fmt::format("clock {}", instant));
        EXPECT_EQ(blackFriday.CanDisplayPack(), isOpen) << instant;
    }
    // Hours are not turned into days, so 25 hours read 25:00:00, and below one hour the hours are
    // left out: 3599 seconds read 59:59. Each text starts with a space.
    const std::pair<double, const char*> countdowns[] = {
        {25 * HOUR, " 25:00:00"}, {HOUR, " 01:00:00"}, {HOUR - 1, " 59:59"}, {59, " 00:59"}};
    for (const auto& [seconds, text] : countdowns) EXPECT_EQ(OfferCountdownText(seconds), text) << seconds;
}

TEST_F(Offers, AHolidaysPanelOffersTheFirstPackOfEachSlotThatIsLeft) {
    // Each pair gives the packs bought and then the cards expected from left to right. The left
    // slot offers 1 and then 3, the right one 2 and then 4, so with only 1 bought the panel shows
    // 3 and 2.
    const std::pair<std::vector<int>, std::vector<int>> cases[] = {
        {{}, {1, 2}}, {{1, 2}, {3, 4}}, {{1}, {3, 2}}, {{1, 3}, {2}}, {{1, 2, 3, 4}, {}}};
    Play("clock 2026-12-27T10:00:00\nprogress 1_4\nhome");
    for (const auto& [bought, shown] : cases) {
        // Writes all four marks, with 0 for a pack not bought, so the marks of the case before are
        // cleared.
        for (int pack = 1; pack <= 4; ++pack)
            Prefs().SetInt(fmt::format("ne{}", pack), std::ranges::count(bought, pack));
        Play("offer season ne\nwait 0.5");
        std::vector<std::pair<float, int>> cards;
        for (int pack = 1; pack <= 4; ++pack) {
            for (const engine::Object* card : driver.Named(fmt::format("season_pack_{}", pack)))
                cards.emplace_back(card->WorldPosition().x, pack);
        }
        // Sorting by the cards' horizontal position gives the order on screen, whatever order they
        // were found in.
        std::ranges::sort(cards);
        std::vector<int> leftToRight;
        for (const auto& card : cards) leftToRight.push_back(card.second);
        EXPECT_EQ(leftToRight, shown) << testing::PrintToString(bought);
        Play("back\nwait 0.5");
    }
    // Sold out, it is still shown once a visit, with nothing in it.
    Play("pref HasShowNoelDay 1\nrestart\nhome");
    Prefs().SetFloat("ne_pack", LocalStamp() + HOUR);
    ASSERT_TRUE(RepeatSeasonalPack());
    Play("until text You have every pack\nback\nwait 0.5");
    EXPECT_FALSE(RepeatSeasonalPack());
}

TEST_F(Offers, AHolidaysButtonTakesATapHalfASecondAfterTheLastAndStaysDownWhileItsEndIsPast) {
    Play("clock 2026-12-27T10:00:00\nprogress 1_4\npref HasShowNoelDay 1\nhome");
    // An end time never set moves on by one showing, which is still long past.
    Play("expect not visible ne_pack");
    // An end never set reads as 0, and one showing of 48 hours added to it gives this value.
    EXPECT_EQ(Prefs().GetFloat("ne_pack"), 48.f * HOUR);

    Prefs().SetFloat("ne_pack", LocalStamp() + HOUR);
    auto& christmas = *engine::Find<NoelDayPackController>();
    const auto panels = [] { return engine::FindAll<NoelDayPackPanelController>().size(); };
    christmas.OnClickOpenPanel();
    Play("wait 0.4");
    // This tap comes 0.4 seconds after the first and is ignored.
    christmas.OnClickOpenPanel();
    EXPECT_EQ(panels(), 1);
    Play("wait 0.2");
    // Now 0.6 seconds have passed since the tap that counted. If the ignored tap had started the
    // half second again, only 0.2 would have passed and no second panel would open.
    christmas.OnClickOpenPanel();
    EXPECT_EQ(panels(), 2);
}

TEST_F(Offers, TheDecemberRubiesArriveEvenWhenPaidForAfterDecember) {
    // The payment is made while the game is not running, so it is found and granted at the next
    // start.
    Play("progress 1_9\nset ruby 0\nkill\nstore pays decemberpack\nhome\nuntil ruby 400\nexpect pending 0");
}

TEST_F(Offers, TheBuiltInContentIsComplete) {
    Play("progress 1_4\nhome");
    const auto holidays = engine::FindAll<SeasonalPackController>();
    EXPECT_EQ(holidays.size(), 16);
    for (const SeasonalPackController* holiday : holidays) {
        const Season& season = holiday->GetSeason();
        EXPECT_TRUE(ui::HasPicture(season.Emblem())) << season.code;
        // These are compared as strings, which follows the calendar only if months and days have
        // two digits: "2026/6/1" would sort after "2026/12/26".
        EXPECT_GT(season.Setting().timeEnd, std::max<std::string>(season.Setting().timeStart, "2026/12/26"))
            << season.code;
    }
    // Ids and amounts belong together by position, so the lists must be equally long; an id
    // without an amount would grant nothing.
    for (const services::Pack& pack : services::IAPPackHelper::BuiltIn().packs) {
        EXPECT_GT(pack.price, 0) << pack.id;
        EXPECT_EQ(pack.itemIds.size(), pack.itemAmounts.size()) << pack.id;
        for (const int id : pack.itemIds)
            EXPECT_TRUE(id == core::RewardId::Gold || Data().GetItemDataById(id)) << pack.id;
        // Its countdown drops whole days.
        EXPECT_TRUE(pack.id.find("sale") == std::string::npos || pack.lifeTime < 24 * HOUR) << pack.id;
    }
}

}  // namespace
}  // namespace shop
