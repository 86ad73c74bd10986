#include <gmock/gmock.h>

#include "core/data/data_controller.h"
#include "core/data/player_classify_controller.h"
#include "core/pref_keys.h"
#include "core/ui_controller.h"
#include "engine/rig.h"
#include "engine/scroll_view.h"
#include "events/common/event_clock.h"
#include "events/event_2day_manager.h"
#include "events/hearts/heart_track.h"
#include "events/hearts/item_collect_heart_controller.h"
#include "events/orange/orange_harvest_event_controller.h"
#include "events/super_chef/data_super_chef_list_name.h"
#include "events/super_chef/item_super_chef_controller.h"
#include "events/super_chef/super_chef_controller.h"
#include "platform/preferences.h"
#include "support/fixtures.h"
#include "ui/kit.h"

namespace events {
namespace {

using platform::Prefs;

class HomeEventsTest : public support::AppTest {
protected:
    void SetUp() override { Play("progress 2_9"); }

    static int Turn() { return Prefs().GetInt("Event2DayData"); }
    static int OpenPanels() { return core::UIController::Instance().StackLenght(); }
};

TEST_F(HomeEventsTest, TheRotationStaysWithALiveEventAndWrapsAround) {
    Play("join event heart\nhome");
    auto& rotation = Event2DayManager::Instance();
    const struct {
        const char* change;
        int turn;
    } steps[]{
        {"clock +172000", 3}, {"clock +1000", 4}, {"wait 1", 4}, {"clock -5000", 0},  // set back to before its start
        {"wait 1", 1},  // never introduced, so passed over
    };
    for (const auto& [change, turn] : steps) {
        Play(change);
        rotation.SetDataRemote();
        EXPECT_EQ(Turn(), turn) << change;
    }
    core::PlayerClassifyController::Instance().event2Day.Value = false;
    rotation.SetDataRemote();
    EXPECT_EQ(Turn(), 0);
}

TEST_F(HomeEventsTest, TheHeartEventStartsWithNoHeartsFromItsLastRun) {
    Play("join event orange\npref ch_CountLevelPlay 7\npref ch_done_event 1\nhome\nclock +173000\nwait 1");
    Event2DayManager::Instance().SetDataRemote();
    ASSERT_EQ(Turn(), int(TypeEvent2Day::CollectHeart));
    Play("expect pref ch_CountLevelPlay 0\nexpect pref ch_done_event 0");
}

TEST_F(HomeEventsTest, TheRotationLetsAnEventPayItsBoxBeforeRestartingIt) {
    Play("join event puzzle\nhome\npref pz_CountLevelPlay 4\npref Event2DayData 3\nscene MainMenu");
    Play("until visible puzzle_panel\nwait 5\ntap reward_claim\nexpect pref pz_claimReward 1");
    EXPECT_EQ(Turn(), 3);
    Play("restart\nhome");
    EXPECT_EQ(Turn(), 4);
}

TEST_F(HomeEventsTest, APlayerWhoWinsTwiceADayMeetsEveryEventAgainAndAgain) {
    std::map<std::string, int> introductions;
    Play("join event_pass 0\nhome");  // its introduction leads into a lesson that only its own taps end
    for (int halfDay = 0; halfDay < 26; ++halfDay) {
        Play("set pbRuby 0\nclock +43200\nlevel 2_9\ninclude win_open_level\nwait 3");
        // Offers come first; closing each lets the next popup have its turn.
        for (int popup = 0; popup < 8 && OpenPanels() > 0; ++popup) {
            Play("back\nwait 0.6\nif visible offer_leave: tap offer_leave\nwait 0.6");
        }
        introductions["dice"] += driver.IsVisible("dice_hint");
        for (const std::string event : {"chef", "orange", "heart", "puzzle"}) {
            if (!driver.IsVisible(event + "_intro")) continue;
            ++introductions[event];
            Play("tap " + event + "_intro");
        }
        if (driver.IsVisible("event_pass_intro")) Play("tap event_pass_intro");
        Play("home");
    }
    for (const char* event : {"chef", "dice", "orange", "heart", "puzzle"}) EXPECT_GE(introductions[event], 2) << event;
}

TEST_F(HomeEventsTest, TheEndOfTheHeartEventTakesBackTheEnergyCapOnlyOnce) {
    Play("join event heart\npref MAX_ENERGY 8\nset energy 8\nhome\nclock +173000\nwait 0.5");
    Play("expect pref MAX_ENERGY 5\nexpect energy 5\nexpect not visible heart_event");
    Play("pref MAX_ENERGY 8\nrestart\nhome\nexpect pref MAX_ENERGY 8\nexpect pref ch_done_event 1");
}

TEST_F(HomeEventsTest, TheLastHeartRowEndsTheEvent) {
    Play("join event heart\npref ch_CountLevelPlay 999\nhome\ntap heart_event\ntap reward_claim\nwait 0.5");
    Play(
        "expect label All prizes won!\nexpect pref ch_done_event 1\ntap close\nwait 2\nexpect not visible heart_event");
}

TEST_F(HomeEventsTest, APaidHeartRowStaysPaidWhenItIsOutOfReachAgain) {
    Play("join event heart\npref ch_VipItemStatus0 2\nhome\ntap heart_event\nwait 1");
    EXPECT_EQ(heart_track::StatusOf(0), heart_track::Status::Claimed);
}

TEST_F(HomeEventsTest, AHeartRowCanBeClaimedByItself) {
    Play("join event heart\nset gold 0\nset ruby 0\nhome\ntap heart_event\nwait 1");
    auto& row = *engine::Find<ItemCollectHeartController>();
    row.BTN_Claim_Vip_Reward();
    EXPECT_EQ(core::Data().Gold(), heart_track::Prize(0).number);
    EXPECT_EQ(heart_track::StatusOf(0), heart_track::Status::Claimed);
    Play("tap reward_claim\nroll 9");
    row.BTN_Claim_Fruit_Chess_Reward();
    Play("expect ruby > 300");
}

TEST_F(HomeEventsTest, LeavingDuringAClaimKeepsTheBoxDue) {
    Play(
        "join event puzzle\nhome\npref pz_CountLevelPlay 32\npref pz_claimReward 3\ntap puzzle_event\nwait "
        "6\nback\nwait 6");
    Play("expect not visible reward_claim\nexpect pref pz_claimReward 3");
    Play("tap puzzle_event\nwait 5\ntap puzzle_continue\ntap reward_claim\nwait 2\nexpect pref pz_DoneEvent 1");
    EXPECT_EQ(OpenPanels(), 0);
}

// A box is marked as paid together with its goods, so a kill on the reward popup cannot pay it again. The heart
// track's journey does the same for its rows.
TEST_F(HomeEventsTest, ABoxThatPaysBeforeAKillStaysPaid) {
    for (const auto& [event, progress, paid] :
         {std::tuple{"puzzle", "pz_CountLevelPlay 4", "pz_claimReward 1"},
          {"orange", "oh_CountLevelPlay 60\npref FirstLoseOrangeHarvest 1", "of_claimReward 1"}}) {
        SCOPED_TRACE(event);
        Play(fmt::format("join event {}\nhome\npref {}\nscene MainMenu\nuntil visible reward_claim\nwait 0.5\nkill",
                         event, progress));
        Play(fmt::format("home\nexpect pref {}\nkill", paid));
    }
}

TEST_F(HomeEventsTest, ABoxPanelLeavesTheScreenToLandAsUsual) {
    Play("join event puzzle\nhome\npref pz_CountLevelPlay 4");
    core::Data().currentChapter = 2;
    Play("scene MainMenu\nuntil visible puzzle_panel\nwait 5\nexpect not visible level_list\ntap reward_claim");
    Play("until visible level_list\nwait 0.5\nexpect not visible puzzle_panel");
}

TEST_F(HomeEventsTest, TheButtonsCarryNoMarkThatIsNotTheirs) {
    Play("join event dice\nlevel 2_5\ninclude win_open_level\nuntil visible puzzle_intro");
    const auto& intro = *driver.Named("puzzle_intro").front()->Get<ui::KitButton>();
    EXPECT_FALSE(intro.label->GetObject().IsActive()) << "the puzzle's introduction shows no countdown";

    Play("join event heart\npref ch_CountLevelPlay 12\nrestart\nhome\nexpect visible heart_event");
    Play("expect not visible heart_event/Alert");  // however many rows wait to be claimed
}

TEST_F(HomeEventsTest, BoxesOfTwoEventsArePaidOneAfterTheOther) {
    Play(
        "include join_every_event\npref pz_CountLevelPlay 3\npref oh_CountLevelPlay 60\npref FirstLoseOrangeHarvest 1");
    Play("level 2_9\ninclude win_open_level\nwait 4\nexpect visible orange_panel");
    EXPECT_EQ(OpenPanels(), 1);
    Play("wait 3\ntap reward_claim\nuntil visible puzzle_panel\nwait 5\ntap reward_claim");
    Play("expect pref of_claimReward 1\nexpect pref pz_claimReward 1");
}

using IceCreamTruckTurn = support::AppTest;

// Winning 1-9 brings the truck, whose introduction no event box may cover; the boxes wait until its panel closes again.
TEST_F(IceCreamTruckTurn, HoldsBackADueEventBox) {
    Play("progress 1_8\njoin event orange\npref oh_CountLevelPlay 60\npref last_monthly_login 20260615\nhome");
    Play("level 1_9\ncomplete\ntap continue\ntap ice_cream_intro\nexpect pref Is_Ice_Tut 1");
    Play("expect not visible orange_panel\ntap ice_cream_claim_tutorial\ntap ice_cream_upgrade_tutorial");
    Play("tap close\ntap detail_close\nwait 2\nexpect not visible orange_panel");
    Play("tap ice_cream\ntap close\nuntil visible orange_panel\nexpect pref Is_Ice_Tut 0");
}

// The orchard takes the seconds left once, to the nearest, and counts them down by itself, whatever the clock does.
TEST_F(HomeEventsTest, TheOrangeCountdownRoundsTheSecondsLeftOnceAndCountsThemDown) {
    Play("join event orange\nhome");
    StoreInstant("oh_hash", Now() + 43'300);
    // A few frames from the tap to the panel's start take less than the .4 s to spare.
    driver.clock.Advance(StoredInstant("oh_hash") - Now() - 43'225.9);
    Play("tap orange_event\nuntil visible orange_panel\nwait 0.5\nexpect text 12h 00m 26s");
    Play("wait 1\nexpect text 12h 00m 25s\nclock +3600\nwait 1\nexpect text 12h 00m 24s");
}

// Past the third box's count, the orange bar stands full for a second, drops to its last stretch and fills again; a
// second after it is full the can moves to the trees, and the popup pays 4.5 s after that.
TEST_F(HomeEventsTest, TheOrangeHarvestFillsASecondAfterItsPanelOpens) {
    Play("join event orange\nhome\npref oh_CountLevelPlay 330\npref of_claimReward 2\ntap orange_event");
    driver.WaitUntil([&] { return driver.IsVisible("orange_panel"); }, "the orchard");
    const auto& bar = *driver.Named("box_bar").front()->GetInChildren<ui::ProgressBar>();
    const engine::Object& can = *driver.Named("watering_can").front();
    const engine::Vec2 hangs = can.position;
    std::optional<double> drops, full, moves, pays;
    for (double t = 0; t < 9 && !pays; t += playtest::Driver::FRAME) {
        if (!drops && bar.Fill() < 1) drops = t;
        if (drops && !full && bar.Fill() == 1) full = t;
        if (!moves && can.position != hangs) moves = t;
        if (driver.IsVisible("reward_claim")) pays = t;
        driver.Step();
    }
    ASSERT_TRUE(drops && full && moves && pays);
    EXPECT_NEAR(*drops, 1, 0.05);
    EXPECT_NEAR(*full - *drops, 0.0625 / 0.35, 0.05);
    EXPECT_NEAR(*moves - *full, 1, 0.05);
    EXPECT_NEAR(*pays - *moves, 4.5, 0.1);
    EXPECT_EQ(can.position, (engine::Vec2{-292, -136}));
}

// Once its last box is paid, the orchard opens one more time, its trees grown as far as they go.
TEST_F(HomeEventsTest, TheOrchardOpensOnceMoreAfterItsLastBox) {
    Play("join event orange\nhome\npref oh_CountLevelPlay 330\npref of_claimReward 2\ntap orange_event");
    Play("until visible reward_claim\nwait 1\ntap reward_claim\nuntil visible orange_panel\nwait 3");
    EXPECT_EQ(Prefs().GetInt("of_claimReward"), 4);
    const auto orchards = driver.Named("orchard");
    ASSERT_EQ(orchards.size(), 1u);
    int trees = 0;
    for (const engine::Object* child : orchards.front()->Children()) {
        if (child->name == "watering_can" || !child->Get<engine::Rig>()) continue;
        EXPECT_EQ(child->Get<engine::Rig>()->Playing(), "idle_lv4");
        ++trees;
    }
    EXPECT_EQ(trees, 3);
}

// The heart track fills each row reached since the last visit, three seconds a row, then fills the current row up to
// the hearts held, and only then pays the rows in one popup. Nine hearts reach row 0 (5) and stand at 4 of row 1's 5.
TEST_F(HomeEventsTest, TheHeartTrackPaysOnlyOnceItsFillHasBeenShown) {
    constexpr double CURRENT_ROW = 0.8 / 0.35;  // the bar rises 0.35 of a row a second
    const struct {
        int rowsShown, fillShown;
        double pays;
    } cases[]{{0, 1, 3 + CURRENT_ROW}, {1, 0, CURRENT_ROW}, {1, 1, 0}};
    for (const auto& [rowsShown, fillShown, pays] : cases) {
        Play("join event heart\npref ch_CountLevelPlay 9\npref ch_VipItemStatus0 0\nrestart\nhome");
        Prefs().SetInt("ch_level_reward", rowsShown);
        Prefs().SetInt("RewardFirstly", fillShown);
        Play("tap heart_event");
        std::optional<double> paid;
        for (double t = 0; t < 8 && !paid; t += playtest::Driver::FRAME) {
            if (driver.IsVisible("reward_claim")) paid = t;
            driver.Step();
        }
        ASSERT_TRUE(paid) << rowsShown << fillShown;
        EXPECT_NEAR(*paid, pays, 0.1) << rowsShown << fillShown;
        Play("tap reward_claim\nwait 1\nback\nwait 1");
    }
}

// The end of the ranking pays by place: items from the first five tiers, unlimited energy down to 50th place, and
// nothing from there on.
TEST_F(HomeEventsTest, TheRankingPaysEachPlaceItsOwnShare) {
    const struct {
        int rank, items, minutes;
    } cases[]{{0, 9, 30}, {1, 4, 30}, {2, 4, 25}, {3, 2, 20}, {4, 1, 15}, {5, 0, 10}, {49, 0, 10}, {50, 0, 0}};
    const auto itemsHeld = [] {
        int held = 0;
        for (const int id : {100000, 110000, 120000, 130000}) held += core::Data().GetItemQuantity(id);
        return held;
    };
    Play("join event chef\nhome");
    auto& chef = SuperChefController::Instance();
    for (const auto& [rank, items, minutes] : cases) {
        Prefs().SetInt("RankUser", rank);
        Prefs().SetInt("IsCollelctDoneEventSuperChef", 0);
        core::Data().SetUnlimitedEnergyDuration(0);
        const int before = itemsHeld();
        chef.RewardEndEv();
        chef.RewardEndEv();  // once a run
        EXPECT_EQ(itemsHeld() - before, items) << rank;
        EXPECT_EQ(core::Data().GetUnlimitedEnergyTime(), minutes * 60) << rank;
        EXPECT_EQ(Prefs().GetInt("IsCollelctDoneEventSuperChef"), 1) << rank;
        Play("wait 1\nif visible reward_claim: tap reward_claim\nwait 1");
    }
}

// The number counts down a place every twentieth of a second until it has counted them all, however long the list
// takes to settle: a climb of one place, one shorter than the list's move, and ones that outlast it.
TEST_F(HomeEventsTest, TheRankingCountsAClimbDownPlaceByPlace) {
    const auto shownRanks = [] {
        std::vector<std::string> ranks;
        for (auto* row : engine::FindAll<ItemSuperChefController>()) {
            const auto texts = row->GetObject().GetAllInChildren<engine::Text>();
            if (texts.size() > 1 && texts[1]->Get() == "You") ranks.push_back(texts[0]->Get());
        }
        return ranks;
    };
    for (const auto& [from, to] : {std::pair{1, 0}, {12, 9}, {100, 9}, {100, 0}}) {
        SCOPED_TRACE(from);
        Play("join event chef\nrestart\nhome");
        auto& ranking = DataSuperChefListName::Instance();
        ranking.Reset();
        ranking.CheckUpdateRank();
        std::vector<int> rivals;
        for (const auto& row : ranking.Rows()) {
            if (!row.IsPlayer()) rivals.push_back(row.point);
        }
        // Just above the rival in that place of the list, so as to take it.
        const auto pointsFor = [&rivals](int rank) { return rank == 0 ? rivals[0] + 1 : rivals[rank] + 1; };
        if (from < 100) {
            Play(fmt::format("points {}", pointsFor(from)));
            ranking.UpdateRank();  // that climb has been shown
        }
        Play(fmt::format("points {}", pointsFor(to)));
        ASSERT_EQ(ranking.PreviousRank(), from);
        ASSERT_EQ(ranking.Rank(), to);

        Play("tap chef_event");
        EXPECT_THAT(shownRanks(), testing::Each(std::to_string(from + 1)));
        std::vector<std::pair<std::string, double>> changes;
        for (double t = 0; t < 9; t += playtest::Driver::FRAME) {
            driver.Step();
            for (const std::string& rank : shownRanks()) {
                if (changes.empty() || changes.back().first != rank) changes.emplace_back(rank, t);
            }
        }
        // The first place goes once the list has scrolled to the old place and the row has stretched.
        ASSERT_EQ(changes.size(), std::size_t(from - to + 1)) << testing::PrintToString(changes);
        EXPECT_NEAR(changes[1].second, 2.55, 0.1);
        for (std::size_t i = 1; i < changes.size(); ++i) {
            EXPECT_EQ(changes[i].first, std::to_string(from + 1 - int(i))) << i;
            if (i > 1) {
                EXPECT_NEAR(changes[i].second - changes[i - 1].second, 0.05, 0.02) << i;
            }
        }
        EXPECT_FALSE(ranking.isUpdateRank);
        EXPECT_THAT(shownRanks(), testing::Each(std::to_string(to + 1)));
        Play("back\nwait 1");
    }
}

TEST_F(HomeEventsTest, TheRankingClosesAtOnceAfterTheEndWhenItHasNothingToPay) {
    Play("join event chef\nhome\npref RankUser 60\nclock +173000");
    SuperChefController::Instance().OpenPackPanel();
    Play("wait 1\nexpect not visible chef_panel");
    EXPECT_EQ(OpenPanels(), 0);
}

TEST_F(HomeEventsTest, TheRankingsRewardGoesOutAsItClosesAndLeavesThePopupTheBackKey) {
    Play("join event chef\nhome\npref RankUser 3\nclock +173000");
    SuperChefController::Instance().OpenPackPanel();
    Play("wait 1\ntap chef_reward\nuntil visible reward_claim\nwait 1");
    EXPECT_EQ(OpenPanels(), 1);
    Play("back\nwait 1\nexpect not visible reward_claim\nexpect not visible chef_panel");
    EXPECT_EQ(OpenPanels(), 0);
}

// The introduction starts the harvest afresh, and a day is the most that it ever gives.
TEST_F(HomeEventsTest, TheOrangeIntroductionRestartsTheHarvestForADayAtMost) {
    const std::string boxes =
        R"([{"levelCount":60,"rubyMin":2,"rubyMax":4},{"levelCount":160,"rubyMin":5,"rubyMax":8},{"levelCount":320,"rubyMin":10,"rubyMax":16}])";
    for (const int timeActive : {3600, 200000}) {
        SCOPED_TRACE(timeActive);
        Play(fmt::format(
            R"(remote item_orange_harvest_datas {{"active":true,"level":"2_4","dayStart":"2020/01/01","dayEnd":"2060/01/01","timeActive":{},"ItemOrangeHarvest":{}}}
                            join event orange
                            pref HasShowOrangeHarvest 0
                            pref oh_CountLevelPlay 70
                            pref of_claimReward 1
                            restart
                            home)",
            timeActive, boxes));
        auto& harvest = OrangeHarvestEventController::Instance();
        ASSERT_TRUE(harvest.CanShowTut());
        EXPECT_EQ(Prefs().GetInt("oh_CountLevelPlay"), 0);
        EXPECT_EQ(Prefs().GetInt("of_claimReward"), 0);
        EXPECT_NEAR(StoredInstant("oh_hash") - Now(), std::min(timeActive, 86400), 64);
        for (const auto& [dishes, due] : {std::pair{59, false}, {60, true}}) {
            Prefs().SetInt("oh_CountLevelPlay", dishes);
            EXPECT_EQ(harvest.DueBox().has_value(), due) << dishes;
        }
        Play("kill");
    }
}

TEST_F(HomeEventsTest, ThePuzzleUnveilsOnlyThePiecesWonSinceItsLastOpeningAndMarksTheNext) {
    Play("join event puzzle\npref pz_CountLevelPlay 5\npref pz_claimReward 1\nhome");
    for (const int piece : {0, 1, 2}) Prefs().SetInt(fmt::format("DoneOpen_{}", piece), 1);
    driver.sound.effects.clear();
    Play("tap puzzle_event\nwait 4");
    EXPECT_EQ(std::ranges::count(driver.sound.effects, std::string("whoosh")), 2);
    for (const auto& [piece, revealed] : {std::pair{3, 1}, {4, 1}, {5, 0}})
        EXPECT_EQ(Prefs().GetInt(fmt::format("DoneOpen_{}", piece)), revealed) << piece;
    const auto markers = driver.Named("next_piece");
    ASSERT_EQ(markers.size(), 1u);
    // The markers of one picture, in the order of its pieces.
    std::vector<const engine::Object*> ofItsPicture;
    for (const engine::Object* child : markers.front()->Parent()->Children()) {
        if (child->name == "next_piece") ofItsPicture.push_back(child);
    }
    EXPECT_EQ(std::ranges::find(ofItsPicture, markers.front()) - ofItsPicture.begin(), 5);
}

// In the first zone the board opens on the second picture once the first is complete and has been celebrated; in any
// other zone it opens where it lies, on the first. Unveiling pieces never moves it.
TEST_F(HomeEventsTest, ThePuzzleOpensOnTheLatestPictureOnlyInTheFirstZoneAndUnveilsWhereItLies) {
    const auto shownPicture = [this] {
        for (auto* pictures : engine::FindAll<engine::Carousel>()) {
            if (pictures->GetObject().name == "puzzle_pictures") return pictures->Selected();
        }
        ADD_FAILURE() << "no board";
        return -1;
    };
    const struct {
        int zone, pieces, seen;
        bool celebrated;
        int picture;
    } cases[]{{0, 10, 10, true, 1}, {1, 10, 10, true, 0}, {0, 10, 10, false, 0},
              {0, 7, 7, true, 0},   {0, 9, 6, false, 0},  {0, 9, 6, true, 1}};
    for (const auto& [zone, pieces, seen, celebrated, picture] : cases) {
        SCOPED_TRACE(fmt::format("zone {}, {} pieces, {} seen", zone, pieces, seen));
        Play(fmt::format("join event puzzle\npref pz_CountLevelPlay {}\npref pz_claimReward {}\nhome", pieces,
                         pieces / 4));
        for (int piece = 0; piece < 16; ++piece) Prefs().SetInt(fmt::format("DoneOpen_{}", piece), piece < seen);
        Prefs().SetInt("HasShowPic1", celebrated);
        Prefs().SetInt(core::pref::ZONE_INDEX, zone);
        Play("tap puzzle_event\nwait 1.5");
        EXPECT_EQ(shownPicture(), picture);
        Play("wait 3");
        EXPECT_EQ(shownPicture(), picture) << "once every piece is unveiled";
        Play("kill");
    }
}

// The board's Play button goes only while a box is being opened, whatever the count of pieces.
TEST_F(HomeEventsTest, ThePuzzlesPlayButtonGoesOnlyWhileABoxOpens) {
    const struct {
        int pieces, claims;
        bool play;
    } cases[]{{2, 0, true}, {4, 1, true}, {8, 2, true}, {16, 3, false}, {4, 0, false}};
    for (const auto& [pieces, claims, play] : cases) {
        SCOPED_TRACE(pieces * 10 + claims);
        Play(fmt::format("join event puzzle\npref pz_CountLevelPlay {}\npref pz_claimReward {}\nhome", pieces, claims));
        Play("tap puzzle_event\nwait 1");
        EXPECT_EQ(driver.Reach("event_go").has_value(), play);
        Play("kill");
    }
}

// A box tooltip pictures the game's nine items; any other prize keeps the tooltip's own picture, a plain gift.
TEST_F(HomeEventsTest, ABoxTooltipPicturesOnlyTheItemsOfItsList) {
    Play(
        R"(remote item_collect_puzzle_datas {"active":true,"level":"2_4","dayStart":"2020/01/01","dayEnd":"2060/01/01","timeActive":172800,"ItemCollectPuzzle":[{"levelCount":4,"rubyMin":2,"rubyMax":4,"itemId":100700,"itemQuantity":30},{"levelCount":8,"rubyMin":4,"rubyMax":7,"itemId":101000,"itemQuantity":1},{"levelCount":12,"rubyMin":6,"rubyMax":10,"itemId":999999,"itemQuantity":2},{"levelCount":16,"rubyMin":12,"rubyMax":18,"itemId":130000,"itemQuantity":2}]}
            restart
            join event puzzle
            home
            tap puzzle_event
            wait 6)");
    const char* pictures[] = {"icons/gift", "items/101000", "icons/gift", "items/130000"};
    for (int box = 0; box < 4; ++box) {
        Play(fmt::format("tap reward_box_{}\nwait 0.5", box));
        const auto bubbles = driver.Named("prize_bubble");
        const auto shown = std::ranges::find_if(bubbles, [](const engine::Object* each) { return each->IsActive(); });
        ASSERT_NE(shown, bubbles.end()) << box;
        std::vector<const engine::Object*> prizes;
        for (const engine::Object* child : (*shown)->Children()) {
            if (child->name == "prize") prizes.push_back(child);
        }
        ASSERT_EQ(prizes.size(), 3u);
        EXPECT_EQ(prizes[2]->GetInChildren<engine::Image>()->picture, pictures[box]) << box;
    }
}

TEST_F(HomeEventsTest, PanelsCloseOnceAtThePersonalEnd) {
    for (const std::string event : {"chef", "dice", "orange", "heart", "puzzle"}) {
        Play("join event " + event + "\npref FirstTimeStartDiceEvent 0\nrestart\nhome");
        // The orchard counts down the seconds that were left when it opened, and no longer reads the clock.
        const bool countsItsOwn = event == "orange";
        if (countsItsOwn) driver.clock.Advance(StoredInstant("oh_hash") - Now() - 3);
        Play("tap " + event + "_event\nwait 1");
        EXPECT_EQ(OpenPanels(), 1) << event;
        Play(std::string(countsItsOwn ? "wait 3" : "clock +173000\nwait 2") + "\nexpect not visible " + event +
             "_panel\nexpect not visible " + event + "_event");
        EXPECT_EQ(OpenPanels(), 0) << event;
    }
}

TEST_F(HomeEventsTest, TheSpinEventSleepsUntilItIsGivenAWindow) {
    Play("home\nexpect not visible wheel_event\nopen spin event 600");
    Play("tap wheel_event\ntap wheel_spin\ntap wheel_spin\nexpect pref SpinEventNumberSpin 2");
    Play("wait 5\ntap wheel_spin\nexpect pref SpinEventNumberSpin 1\ntap close");
    Play("clock +600\nwait 2\nexpect not visible wheel_event\nexpect pref HasShowSpinEvent 0");
}

}  // namespace
}  // namespace events
