/*
 * Plays the home screen as a scripted player would and checks what is shown, stored and paid out.
 * A test first sets progress, preferences and balances, then loads the screen, because popups,
 * counters and tabs are decided from that state as the scene opens. Play runs the text commands;
 * where a command can't reach, the tests call the controllers directly or step single frames. A
 * return from a won level is imitated by filling the shared level data before the scene loads. The
 * last test needs no scene and works on a bare canvas.
 */
#include <fmt/core.h>

#include "core/account/database_controller.h"
#include "core/item_message_panel.h"
#include "core/item_type.h"
#include "core/pref_keys.h"
#include "core/ui_controller.h"
#include "engine/rig.h"
#include "engine/scroll_view.h"
#include "menu/account/login_panel_controller.h"
#include "menu/home/button_rails.h"
#include "menu/home/level_result_collector.h"
#include "menu/home/main_menu_controller.h"
#include "menu/levels/level_selector_controller.h"
#include "menu/settings/rate_us_controller.h"
#include "menu/settings/slider_controller.h"
#include "menu/strip/restaurant_collection.h"
#include "menu/strip/scroll_btn_controller.h"
#include "platform/preferences.h"
#include "support/fixtures.h"
#include "ui/kit.h"

namespace menu {
namespace {

using core::Data;
using core::HomeSlot;
using engine::Find;
using engine::Rect;

class HomeScreenTest : public support::AppTest {
protected:
    // Looks the controller up on every call, because scripts load the scene again between calls.
    // The result is dereferenced unchecked, so the home scene must be loaded first.
    static MainMenuController& Home() { return *Find<MainMenuController>(); }
    static int OpenPanels() { return core::UIController::Instance().StackLenght(); }

    /// Loads the home screen as the win panel does.
    void ReturnFromWinning(int chapter, int level, int gold = 0, int ruby = 0) {
        Data().currentChapter = chapter;
        // The level has to be loaded before the next line, which takes the passed level from
        // currentLevel. The winnings are filled in before the scene loads, since the home screen
        // credits them once it is open.
        Levels().LoadLevel(chapter, level);
        Levels().lastestPassedLevel = Levels().currentLevel;
        Levels().collectedGold = gold;
        Levels().collectedRuby = ruby;
        Play("scene MainMenu");
    }
};

TEST_F(HomeScreenTest, HasRoomForEveryButtonAtOnceOnEveryScreen) {
    Play("progress 1_1\nhome");
    // A second set of rails over the whole HUD lets each slot be filled at once, whatever buttons
    // the player's progress would show.
    auto& rails = Home().View().hud->AddChild("full_rails").FillParent().Add<ButtonRails>();
    std::vector<engine::Object*> controls{&Home().AddButtonSlot(HomeSlot::Energy)};
    for (const char* name : {"gold_counter", "ruby_counter", "side_menu_button", "zones"})
        controls.push_back(driver.Named(name).front());
    // Parent() leads back from the new button to its cell, so the cell's rectangle is the one
    // measured.
    const auto add = [&](HomeSlot slot) { controls.push_back(rails.AddCell(slot).AddChild("button").Parent()); };
    // Walks the slots by their enum values, so a slot added between these two is covered without a
    // change here, while one added outside them is not.
    for (int slot = int(HomeSlot::StarterPack); slot <= int(HomeSlot::Subscription); ++slot) add(HomeSlot(slot));
    for (int more = 0; more < 3; ++more) add(HomeSlot::SeasonalPack);

    // At a height of 1080 these widths run from 4:3 (1440) through 16:9 (1920) to 19.5:9 (2340).
    for (const int width : {1440, 1620, 1728, 1920, 2340}) {
        driver.Resize(width, 1080);
        // The rectangles are read a few frames after the resize, so that the layout has followed
        // the new width.
        driver.Step(3);
        for (std::size_t i = 0; i < controls.size(); ++i) {
            const Rect rect = controls[i]->WorldRect();
            // A rectangle cut by the screen's bounds stays equal to itself only if it lies wholly
            // inside them.
            EXPECT_EQ(rect.Intersection(engine::Screen().Bounds()), rect) << width << ": control " << i;
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_FALSE(rect.Overlaps(controls[j]->WorldRect())) << width << ": " << i << " and " << j;
        }
    }
}

TEST_F(HomeScreenTest, CreditsAWinAndEndsTheCountersOnTheBalance) {
    Play("progress 1_3\nhome");
    ReturnFromWinning(1, 4, 137, 23);
    // The star is stored between 0.7 and 1 second after the scene loads, not at once. The count of
    // props below is taken at that same moment, so changing either wait changes the expected
    // number.
    Play("wait 0.7\nexpect stars.1_4 0\nwait 0.3\nexpect stars.1_4 1");
    EXPECT_EQ(driver.Named("prop").size(), 3 + 10u) << "coins leave 0.06 s apart, rubies a frame apart";
    Play("wait 1.6\nexpect label 137\nexpect label 23\nexpect event User_Pass_Level_4R1\nexpect not visible prop");
    // Opening the game again after a kill shows that the win was stored and not just displayed. A
    // win credited twice would give 274 gold and 46 rubies.
    Play("kill\nhome\nexpect gold 137\nexpect ruby 23\nexpect stars.1_4 1");
}

TEST_F(HomeScreenTest, ACounterNearTheLargestBalanceRollsUpToItAndNoFurther) {
    // Both sums pass the largest int: 2147483600 + 137 is 90 too many and 2147483640 + 23 is 16
    // too many. The balances must stop at 2147483647.
    Play("progress 1_3\nhome\nset gold 2147483600\nset ruby 2147483640");
    ReturnFromWinning(1, 4, 137, 23);
    for (int frame = 0; frame < 200; ++frame) {
        driver.Step();
        // Each frame is checked, because a counter that wraps round halfway could show a negative
        // number and still end on the right one.
        for (const std::string& text : driver.Texts()) ASSERT_FALSE(text.starts_with('-')) << "frame " << frame;
    }
    Play("expect label 2147483647\nexpect gold 2147483647\nexpect ruby 2147483647");
}

TEST_F(HomeScreenTest, AsksForARatingOnlyAfterTheFirstWinOfItsLevel) {
    Play("progress 2_2\nhome");
    ReturnFromWinning(2, 3);
    // Writing 0 over the rating keeps the one just given from being the reason why the panel stays
    // away after the second win. What is left is that 2-3 had already been won.
    Play("tap rate_star_5\ntap rate_continue\nexpect link market://\nuntil tappable zones\npref rating 0");
    EXPECT_EQ(OpenPanels(), 0);
    ReturnFromWinning(2, 3);
    Play("wait 4\nexpect not visible rate_us");
}

TEST_F(HomeScreenTest, ThePopupsAfterAWinComeInOrderAndAlone) {
    // The extra second gives a second popup time to open over the first; only then are the panels
    // counted.
    const auto expectAlone = [&](const std::string& name) {
        Play(fmt::format("until visible {}\nwait 1", name));
        EXPECT_EQ(engine::FindAll<ui::Panel>().size(), 1u) << name;
    };
    Play("progress 2_9\ninclude join_every_event\nhome");
    for (const char* key :
         {"pack_timestamp", "FLASH_SALE", "fs_waittime", "showDailyoffer", "HasShowBBQEventIntroPopup"})
        platform::Prefs().DeleteKey(key);

    // No level is really played here, so the data of a played level is put in place by hand.
    Levels().playedLevelData.emplace();
    ReturnFromWinning(2, 10);
    expectAlone("sale_panel");
    Play("back");
    expectAlone("flash_sale_panel");
    Play("back");
    // Each popup has to be closed before the next is expected. After the two sales come the daily
    // offer, the daily reward and the wheel.
    for (const char* name : {"daily_offer_panel", "daily_reward_panel", "lucky_spin_panel"}) {
        expectAlone(name);
        Play("back");
    }

    // With a login already stored, the second win leads past the daily reward to the event's
    // introduction, and closing that leads on to the event's map. The third win finds nothing left
    // to announce and goes to the level list.
    Play("pref last_monthly_login 20260615");
    ReturnFromWinning(2, 11);
    expectAlone("event_intro");
    Play("back");
    expectAlone("event_map");
    ReturnFromWinning(2, 12);
    expectAlone("level_list");
}

// Until the wheel has opened by itself, its turn in a greeting opens the level list, and the list's opening ends the
// greetings: an offer opened from its button and closed afterwards opens nothing more.
TEST_F(HomeScreenTest, TheWheelsTurnInAGreetingOpensTheListUntilTheWheelHasOpenedOnce) {
    Play("progress 1_8\nclock 2026-06-15T10:00:00\npref last_monthly_login 20260615\npref HasShowLuckySpin 0");
    Play("pref showDailyoffer 0\nrestart\ntap play\nuntil visible level_list\nwait 2");
    EXPECT_EQ(Data().countShowPopupMainHome, 30);
    // The three seconds after the offer closes are the time in which a greeting chain that was
    // still running would open its next popup.
    Play("back\nuntil tappable daily_offer\ntap daily_offer\nuntil visible daily_offer_panel\nback\nwait 3");
    // The list took the wheel's turn without the wheel being shown, so the stored flag must still
    // be 0.
    Play("expect not visible level_list\nexpect pref HasShowLuckySpin 0");
}

// Once the wheel has opened by itself, its turn after a win opens the level list, again after each popup that closes.
TEST_F(HomeScreenTest, AfterAWinTheWheelsTurnOpensTheListEachTime) {
    Play("progress 1_13\nclock 2026-06-15T10:00:00\npref last_monthly_login 20260615\npref HasShowLuckySpin 1");
    Play("pref showDailyoffer 1\nhome\nset gold 5000");
    ReturnFromWinning(1, 14);
    Play("until visible level_list\nwait 2\nback\nwait 1\nexpect not visible level_list");
    // Closing the list doesn't bring it back. This call takes the chain's next step, as a popup
    // does when it closes.
    Home().ContinuePopupChain();
    Play("until visible level_list");
}

// The dot on the tasks button announces it, and the wheel, which comes later in the chain, still opens.
TEST_F(HomeScreenTest, AFinishedAchievementHoldsUpNothingAfterAWin) {
    Play("progress 2_9\ninclude join_every_event\npref last_monthly_login 20260615\nhome\nfeed 11103 200");
    ReturnFromWinning(2, 10);
    // The wheel is awaited first, which shows that the achievement didn't stop the chain. The dot
    // is looked for once the wheel is closed and the button takes taps again.
    Play("until visible lucky_spin_panel\ntap close\nuntil tappable tasks\nexpect visible tasks_ready");
}

TEST_F(HomeScreenTest, BuyingThePiggyBankInItsIntroductionReleasesTheScreen) {
    Play("progress 1_7\nhome\nset pbRuby 72");
    ReturnFromWinning(1, 8);
    // The purchase is made from inside the introduction, so its reward and the end of the
    // introduction meet. Three seconds after the claim the controller must no longer be in its
    // rewarding state.
    Play("tap piggy_intro_1\ntap piggy_intro_2\ntap piggy_intro_3\nbuy piggy_buy\ntap reward_claim\nwait 3");
    EXPECT_FALSE(Home().IsRewarding());
}

TEST_F(HomeScreenTest, TheFullPiggyBankLeadsBackHome) {
    Play("progress 1_10\nhome\nset pbRuby 100000");
    ReturnFromWinning(1, 11);
    // The home command is given while the panel is open, so the panel must let the player out and
    // be gone afterwards.
    Play("until visible full_piggy\nhome\nexpect not visible full_piggy");
}

TEST_F(HomeScreenTest, GreetsWithOneThingAtATime) {
    Play("progress 6_3\npref zone_index 1\npref HasShowBBQEventIntroPopup 0\nrestart\ntap play");
    Play("until visible zone_introduction");
    // Steps one frame at a time, since a panel that flashed up behind the introduction would
    // escape a longer wait. The limit makes an introduction that never ends fail instead of
    // looping forever.
    for (double waited = 0; driver.IsVisible("zone_introduction"); waited += playtest::Driver::FRAME) {
        ASSERT_LT(waited, playtest::Driver::PATIENCE) << "the zone's introduction stays";
        ASSERT_FALSE(Find<ui::Panel>());
        driver.Step(1);
    }
    // The daily reward comes before the event's introduction. After that introduction has stood
    // for three seconds it is still the one panel on the stack, so nothing has opened over it.
    Play("until tappable daily_claim\nexpect not visible event_intro\nreach event_intro_play\nwait 3");
    EXPECT_EQ(OpenPanels(), 1);
    Play("back\nuntil tappable event_play");
}

TEST_F(HomeScreenTest, TheBarbecueIntroductionComesBackUntilItIsClosed) {
    Play("progress 6_3\npref zone_index 1\npref HasShowBBQEventIntroPopup 0\nrestart\ntap play");
    // Leaving through the play button doesn't open the map and doesn't count as having seen the
    // introduction: its flag stays 0, and the next start shows it again.
    Play("reach event_intro_play\ntap event_intro_play\nwait 0.15\nexpect not visible event_map\nuntil tappable event_play");
    Play("expect pref HasShowBBQEventIntroPopup 0");

    // The close button is what sets the flag to 1. The start after that waits six seconds to be
    // sure that the introduction stays away.
    Play("restart\ntap play\nreach event_intro_play\ntap event_intro/Body/close\nuntil tappable event_play");
    Play("expect pref HasShowBBQEventIntroPopup 1");
    Play("restart\ntap play\nuntil scene MainMenu\nwait 6\nexpect not visible event_intro");
}

TEST_F(HomeScreenTest, TheKeyBannerStaysClearOfTheButtons) {
    Play("progress 2_9\ninclude join_every_event\npref CurrentChapter 2\nhome");
    for (const int width : {1440, 1920, 2340}) {
        driver.Resize(width, 1080);
        driver.Step(3);
        const Rect banner = driver.Named("key_banner/sign/Counter").front()->WorldRect();
        // The banner's right edge must lie strictly left of the event button's left edge, so
        // merely touching fails too.
        EXPECT_LT(banner.max.x, driver.Named("italy_event").front()->WorldRect().min.x) << width;
    }
}

TEST_F(HomeScreenTest, NeverStaysBlockedOrWithoutItsHud) {
    // The first-box hint is still owed, but the box it was meant for is long gone.
    Play("progress 1_3\npref MysteryBox1_2 1\nhome");
    ReturnFromWinning(1, 4);
    Play("until visible level_list\nexpect not visible goBlockEvent\nhome");

    // The restaurant is selected again before the first selection has had a frame to run. With the
    // two messages that makes four requests, yet two panels end up on the stack, and two steps
    // back free the screen.
    Home().OnSelectRestaurant(1, true, core::home_tab::LEVELS);
    Home().OnSelectRestaurant(1, true, core::home_tab::LEVELS);
    driver.Wait(0.5);
    core::ItemMessagePanel::Show("one");
    core::ItemMessagePanel::Show("two");
    EXPECT_EQ(OpenPanels(), 2);
    Play("back\nback\nuntil tappable zones");

    // Nothing in the test shows the HUD again, so it has to return by itself, some time after the
    // first half second.
    Home().SetHideUI();
    Play("wait 0.5\nexpect not tappable zones\nuntil tappable zones");
}

TEST_F(HomeScreenTest, TheLevelListKeepsItsRowsWhileItScrollsAndReturnsForAnOpenedBox) {
    Play("progress 1_7\nhome\nopen 1\nwait 2");
    auto& list = *Find<LevelSelectorController>();
    list.Board().FocusLevel(1);
    // Makes sure that the list is hidden in mid-scroll; on a list at rest the check after it would
    // prove nothing.
    ASSERT_TRUE(list.Board().IsScrolling());
    list.HidePanel();
    EXPECT_TRUE(list.Board().GetLevelBtn(1)) << "a scroll keeps the rows";

    list.HidePanel();
    // Opening the box must bring the hidden list back and add the rows of the next segment, to
    // which level 8 belongs.
    list.OnClickOpenLevelBox();
    Play("expect visible level_list");
    EXPECT_TRUE(list.Board().GetLevelBtn(8)) << "the next segment is listed";
}

// After a second loss in a row the window opens on an upgrade that the player can afford, but a locked tab would
// show nothing.
TEST_F(HomeScreenTest, AWindowAskedToOpenOnALockedTabOpensOnTheList) {
    Play("progress 1_2\nset gold 100000\npref CanShowUpgrade 1\nhome");
    Data().currentChapter = 1;
    Levels().LoadLevel(1, 3);
    // Confirms that an upgrade tab really is asked for. Without it the test could pass just
    // because the list is the usual tab.
    ASSERT_EQ(GetDetailPanelIndex(), core::home_tab::MACHINES);
    Play("scene MainMenu\nuntil visible level_list\nexpect tappable level_3");
}

TEST_F(HomeScreenTest, TheLevelsTabListsTheRestaurantAnewEvenWhenItIsOn) {
    // Tapping level 3 moves the current level away from 7, the one after the last won. The tap on
    // the tab that is already on must put it back.
    Play("progress 1_6\nhome\nopen 1\nwait 1\ntap level_3");
    ASSERT_EQ(Levels().currentLevel->id, 3);
    Play("tap tab_levels\nwait 1");
    EXPECT_EQ(Levels().currentLevel->id, 7) << "the level to play next is chosen again";
}

TEST_F(HomeScreenTest, TheLastBoxPaysOnceEvenIfThePlayerQuitsWhileItIsCelebrated) {
    // The restart comes during the celebration, before anything is paid: the balance is still 0
    // and the box is still there. The second opening pays 40 and removes the box, so after another
    // restart the balance is 40 and not 80.
    Play(
        "progress 1_14\nset stars.1_15 3\nhome\nopen 1\ntap key_box\nexpect not tappable tab_machines\nwait "
        "3\nrestart");
    Play("home\nexpect ruby 0\nopen 1\ntap key_box\nuntil ruby 40\nrestart\nhome\nopen 1\nscroll level_15");
    Play("expect not visible key_box\nexpect ruby 40");
}

TEST_F(HomeScreenTest, TheTrainSnapsToTheNearestCarUnlessItIsTouchedAgain) {
    Play("progress 2_1\nhome");
    // The strip brings a car to rest at x = 0, so this is also the car's distance from its resting
    // place.
    const auto secondCarX = [] { return Home().Strip().GetRestaurantById(2)->WorldPosition().x; };
    // Drags 450 units to the left and holds still for half a second before letting go, so that the
    // car's place comes from the drag and not from a fling.
    const auto dragAndHold = [&] {
        engine::GetInput().Press({200, 330});
        engine::GetInput().Move({-250, 330});
        driver.Wait(0.5);
        engine::GetInput().Release({-250, 330});
        driver.Wait(0.3);
    };
    dragAndHold();
    const float released = secondCarX();
    EXPECT_GT(released, 50);
    // The second touch lands before the car has arrived. While it is held the car must stay within
    // one unit of where it was, and only letting go starts the snap again.
    engine::GetInput().Press({0, 330});
    driver.Wait(1.5);
    EXPECT_NEAR(secondCarX(), released, 1);
    engine::GetInput().Release({0, 330});
    driver.Wait(1.2);
    EXPECT_NEAR(secondCarX(), 0, 1);

    // Dragged to the airfield beyond the last car, it snaps back to that car.
    Play("progress 4_39\nhome\nscroll switch_zone\nwait 2");
    EXPECT_NEAR(Home().Strip().GetRestaurantById(4)->WorldPosition().x, 0, 1);
}

TEST_F(HomeScreenTest, FindOpensTheHighestRestaurantAndADamagedZoneIsDerivedAgain) {
    // The stored zone 9 is replaced as the home screen loads: a player in restaurant 12 belongs to
    // zone 2.
    Play("progress 12_3\npref zone_index 9\nhome\nexpect pref zone_index 2");
    Play("scroll restaurant_13\ntap restaurant_13\ntap find_keys\nuntil visible level_list");
    EXPECT_EQ(Data().currentChapter, 12);
    // The preference doesn't hold the restaurant's own number: it reads 4 while the current
    // chapter is 12.
    Play("expect pref CurrentChapter 4\nhome");
    Home().OnSelectRestaurant(18, true, core::home_tab::LEVELS);
    Play("until label Coming soon\nback\nuntil not visible restaurant_locked");

    // Each locked restaurant shows its own building.
    for (const int chapter : {13, 14, 15}) {
        Home().OnSelectRestaurant(chapter, true, core::home_tab::LEVELS);
        Play("until visible restaurant_locked");
        std::vector<std::string> pictures;
        // The picture may be on any child of the panel, so all are collected; for restaurant 13
        // one must be "restaurants/13/building".
        for (const auto* image : driver.Named("restaurant_locked").front()->GetAllInChildren<engine::Image>())
            pictures.push_back(image->picture);
        EXPECT_THAT(pictures, testing::Contains(fmt::format("restaurants/{}/building", chapter)));
        Play("back\nuntil not visible restaurant_locked");
    }
}

TEST_F(HomeScreenTest, BoostersAreChosenForOneLevel) {
    using namespace core::ItemType;
    Play("progress 3_5\nset item.110000 2\nset item.130000 1\nhome");
    // The 90 are minutes: soon afterwards the text reads 89:5x, of which the script matches the
    // part before the last digit.
    Data().AddUnlimitedAutoServed(90);
    Play("open 3\nexpect text 89:5\ntap booster_130000\ntap booster_110000");
    // A tap on the automatic serving adds nothing while its unlimited time runs, so just the coin
    // booster is chosen. Tapping another level then clears the choice.
    EXPECT_THAT(Levels().Items(), testing::ElementsAre(Double_Coin));
    Play("tap level_5");
    EXPECT_THAT(Levels().Items(), testing::IsEmpty());

    // Looks for the first level of restaurant 3 whose goal is gold. The loop has no upper bound,
    // so the restaurant must have one.
    int goldLevel = 1;
    while (Levels().GetLevelData(3, goldLevel)->ObjectiveType() != core::ObjectiveKind::Gold) ++goldLevel;
    Play(fmt::format("tap level_{}\ntap booster_110000\ntap level_play\ntap helper_equip", goldLevel));
    // A start refused for lack of energy chooses nothing by itself.
    Play("set energy 0\ntap level_play\nuntil visible energy_panel\nback\nset energy 5");
    EXPECT_THAT(Levels().Items(), testing::ElementsAre(Double_Coin));
    // The booster is spent as loading ends, not on the tap: there are still 2 during the loading
    // scene and 1 after it. Automatic serving joins the level's items then, but its stock stays at
    // 1 because the unlimited time covers it.
    Play("tap level_play\nuntil scene Loading\nexpect item.110000 2\nuntil not scene Loading\nexpect item.110000 1");
    Play("expect item.130000 1");
    EXPECT_THAT(Levels().Items(), testing::ElementsAre(Double_Coin, AutoServe));
}

TEST_F(HomeScreenTest, OnlyTheBarbecueEndsWithItsTenthLevel) {
    Play("progress 1_15\nhome");
    for (const int chapter : {52, 51}) {
        for (int level = 1; level <= 10; ++level) Play(fmt::format("set stars.{}_{} 1", chapter, level));
        // In the second round this also shows that finishing chapter 52 left the flag alone; only
        // chapter 51, which comes last, may set it.
        Play("expect pref BBQEventFinish 0");
        Home().OnClickOpenEventLevelPanel(chapter);
        Play("wait 2\ntap event_box\nwait 1\nhome");
    }
    Play("expect pref BBQEventFinish 1\nexpect ruby 40");
    EXPECT_EQ(OpenPanels(), 0);
}

// The preview counts stages by the highest star over five, not by the stage index, so at 5 and 10 it shows the next
// stage's box.
TEST_F(HomeScreenTest, AnEventBoxPreviewsTheStageAfterItsHighestStar) {
    Play("progress 1_15");
    // Traced by whole division: 4 / 5 = 0 shows the first box, 5 and 9 give 1 for the second, 10
    // and 14 give 2 for the third, and 15 gives 3, for which there is no box left.
    const struct {
        int highest;
        std::vector<const char*> labels;
    } cases[]{{4, {"15 mins", "3"}},          {5, {"20", "30 mins", "5"}},    {9, {"20", "30 mins", "5"}},
              {10, {"50", "120 mins", "14"}}, {14, {"50", "120 mins", "14"}}, {15, {}}};
    for (const auto& [highest, labels] : cases) {
        Play(fmt::format("set stars.52_{} 1\nhome\ntap italy_event\nwait 1.5\nscroll event_box\ntap event_box\nwait 1",
                         highest));
        if (labels.empty()) Play("expect not visible event_intro");
        for (const char* label : labels) Play(fmt::format("expect label {}", label));
        // Clearing the star leaves each case with a single starred level, so the preview can
        // depend only on that level's number and not on how many stars there are.
        Play(fmt::format("home\nset stars.52_{} 0", highest));
    }
}

TEST_F(HomeScreenTest, TheLoginGiftIsClaimedOnceAndLoggingOutCanBeConfirmed) {
    Play("progress 1_2\nhome");
    // Three conditions are tried in turn: before a login the gift isn't offered, after it the
    // panel opens, and once it is claimed the panel stays away.
    Home().ShowClaimLoginFB();
    Play("expect not visible login_panel");
    core::SetLoginType(core::LoginType::LoggedIn);
    Home().ShowClaimLoginFB();
    Find<LoginPanelController>()->OnClickClaim();
    // Follows the first claim without a frame in between, as a quick double tap would. The panel
    // can still be found, but the gift must stay at 50 rubies and not become 100.
    Find<LoginPanelController>()->OnClickClaim();
    Play("wait 1\nexpect ruby 50");
    Home().ShowClaimLoginFB();
    Play("expect not visible login_panel");

    LogOutController::Spawn(Home().OverlayCanvas());
    Play("tap logout_yes\nexpect pref LOGIN_TYPE 2\nuntil tappable zones");
}

TEST_F(HomeScreenTest, FeedbackAndTheSlidingRatingLeaveNothingOnTheStack) {
    Play("progress 1_2\npref rate_config one\nhome");
    Home().ShowRateUs(Home().CameraCanvas(), true);
    // Goes to the feedback without a star being chosen. One step back closes the feedback, so the
    // rating must have left the stack by itself, or the count would not be 0.
    Find<RateUsController>()->ShowFeedBack();
    Play("until not visible rate_us\nexpect visible feedback_panel\nback\nuntil tappable zones");
    EXPECT_EQ(OpenPanels(), 0);

    // Stars below five lead on to the feedback in the same way.
    Home().ShowRateUs(Home().CameraCanvas(), true);
    Play("tap rate_star_3\ntap rate_continue\nuntil visible feedback_panel\nback\nuntil tappable zones");
    EXPECT_EQ(OpenPanels(), 0);
}

// The first opening after 1-3 unlocks the upgrade tabs: the covers fade from the first second, and then, over the tabs'
// own pictures, their captions. A locked tab takes no tap at all.
TEST_F(HomeScreenTest, TheUpgradeTabsUnlockCoverFirstThenCaption) {
    Play("progress 1_2\nhome\nopen 1\nwait 1");
    // The corners of the tab's parts serve as a fingerprint of its pose: a tab that reacted to the
    // tap would shift or scale them in some frame.
    const auto tabParts = [&] {
        std::vector<engine::Vec2> corners;
        for (const engine::Object* part : driver.Named("tab_ingredients").front()->Children())
            corners.push_back(part->WorldRect().min);
        return corners;
    };
    const auto before = tabParts();
    Play("tap tab_ingredients");
    int framesMoved = 0;
    for (int frame = 0; frame < 20; ++frame, driver.Step()) framesMoved += tabParts() != before;
    EXPECT_EQ(framesMoved, 0);

    Play("progress 1_3\npref HasDisableLocker 0\nhome");
    Home().OnSelectRestaurant(1, true, core::home_tab::LEVELS);
    // "Level 4" is also the title of the level that the list offers.
    const auto covers = [&] { return std::ranges::count(driver.Texts(), std::string("Level 4")) - 1; };
    const auto pictures = [&] { return std::ranges::count(driver.Texts(), std::string("Food")); };
    // After 1.5 seconds the two covers are still up and the caption isn't there yet; after 3
    // seconds the covers are gone and the caption shows once.
    driver.Wait(1.5);
    EXPECT_EQ(pictures(), 0);
    EXPECT_EQ(covers(), 2);
    driver.Wait(1.5);
    EXPECT_EQ(pictures(), 1);
    EXPECT_EQ(covers(), 0);
}

// A dot tells what could be afforded when the window opened.
TEST_F(HomeScreenTest, TheUpgradeTabsDotsAreSetAsTheWindowOpens) {
    // With no rubies, the 55 gold is all there is to spend, so taking it away later changes what
    // can be afforded. Switching tabs must leave the dot as it was; opening the window again must
    // remove it.
    Play("progress 1_4\nset machine.1500 1\nset gold 55\nset ruby 0\nhome\nopen 1\nwait 1");
    Play("expect visible tab_machines/Alert\nset gold 0\ntap tab_machines\ntap tab_levels\nwait 1");
    Play("expect visible tab_machines/Alert\nhome\nopen 1\nwait 1\nexpect not visible tab_machines/Alert");
}

TEST_F(HomeScreenTest, AnIdlePlayerOnAnUpgradeTabIsPointedOn) {
    Play("progress 1_8\nhome\nopen 1\ntap tab_ingredients");
    platform::Prefs().SetString(core::pref::AB_TESTING, "1");
    // The hand appears between 5 and 6.5 seconds without a touch, and a move to the levels tab
    // takes it away at once.
    Play("wait 5\nexpect not visible CanvasCamera/Hand\nwait 1.5\nexpect visible CanvasCamera/Hand");
    Play("tap tab_levels\nexpect not visible CanvasCamera/Hand");
}

TEST_F(HomeScreenTest, TheNoticeThatAsksForAConnectionIsDrawnOverABoxThatOpenedBeneathIt) {
    // The level's fourth piece opens the puzzle's panel as the screen loads, and its title stands out of its page.
    Play("progress 2_5\njoin event dice\nlevel 2_5\ninclude win_open_level\ntap puzzle_intro\nuntil label 1/16");
    Play(
        "tap close\ninclude join_every_event\nremote internet_config {\"isCheck\": true, \"chapter\": 1, \"level\": "
        "5}");
    // The connection is cut after the level is complete but before the win panel is left, so the
    // home screen loads offline with the puzzle's panel already due.
    Play("restart\nhome\npref pz_CountLevelPlay 3\nlevel 2_5\nwait 5\ncomplete\noffline\ntap continue");
    Play("until visible internet_required\nwait 2\nexpect text Picture Puzzle");
    const std::vector<std::string> texts = driver.Texts();  // back to front
    // Gives a text's place in the drawing order, where a smaller number lies further back.
    const auto at = [&](std::string_view text) { return std::ranges::find(texts, text) - texts.begin(); };
    EXPECT_LT(at("Picture Puzzle"), at("No connection"));
    Play("online\ntap internet_retry\nuntil visible reward_claim");
}

TEST_F(HomeScreenTest, TheLoginScreenStoresTheDevicesLanguageOnce) {
    // The order matters: DE is stored on the first start, and the second start, on a device set to
    // JP, must keep it.
    for (const char* language : {"DE", "JP"}) {
        driver.device.language = language;
        driver.Restart();
        Play("until scene Login\nexpect pref language_code DE");
    }
}

// The login screen is still in sight for a frame after the tap that loads the game; a second tap then lands on the
// loading screen, and a newcomer still starts on the first lesson.
TEST_F(HomeScreenTest, ASecondTapOnPlayWhileTheGameLoadsChangesNothing) {
    Play("until scene Login\ntap play");
    driver.Step();
    Play("expect tappable play\ntap play\nwait 2\nexpect scene Restaurant19_1\nexpect tappable tutorial_tap");
}

TEST_F(HomeScreenTest, ChoosingTheLanguageThatIsOnStoresItsCodeAgain) {
    // The preference is changed behind the running game, so the stored code says FR while the game
    // still runs in English. A tap on English must therefore store its code even though the
    // language doesn't change.
    Play("progress 1_3\nhome\npref language_code FR\ntap side_menu_button\ntap settings\nuntil tappable language");
    Play("expect label FR\ntap language\ntap English\nexpect pref language_code EN\nexpect label EN");
    EXPECT_EQ(engine::GetLocalization().Current().code, "EN");
    // The toggle's name is the one the texts know the language by.
    Play("tap Indonesian\nexpect label ID");
    EXPECT_EQ(engine::GetLocalization().Current().code, "ID");
}

TEST_F(HomeScreenTest, TheLanguageListScrollsToTheLanguageThatIsOn) {
    Play("progress 1_3\nhome");
    // Indonesian, at the top of the list, stands between two languages that need scrolling, so an
    // offset left over from the opening before it would fail.
    for (const auto& [language, offset] : {std::pair("Russian", 168.f), {"Indonesian", 0.f}, {"Vietnamese", 168.f}}) {
        SCOPED_TRACE(language);
        engine::GetLocalization().SetLanguage(language);
        Play("tap side_menu_button\ntap settings\nuntil tappable language\ntap language\nwait 1");
        auto* list = driver.Named("languages").front()->Get<engine::ScrollView>();
        ASSERT_NE(list, nullptr);
        EXPECT_NEAR(list->Offset(), offset, 20);
        Play(fmt::format("expect tappable {}\nback\nuntil not visible languages_panel\nback\nwait 1", language));
    }
}

TEST_F(HomeScreenTest, TheSideMenuUnfoldsOneWayBeforeItsSixthLevelAndAnotherAfter) {
    for (const auto& [progress, suffix] : {std::pair("1_5", "_1"), {"1_6", "_0"}}) {
        SCOPED_TRACE(progress);
        Play(fmt::format("progress {}\nhome\ntap side_menu_button", progress));
        // The same animator is read after both taps, so unfolding and folding must run on one
        // object. Its state is read right after each tap, and the waits let one movement end
        // before the next begins.
        const auto* animator = driver.Named("side_menu").front()->Get<engine::Animator>();
        ASSERT_NE(animator, nullptr);
        EXPECT_EQ(animator->State(), std::string("Appear") + suffix);
        Play("wait 1\ntap side_menu_button");
        EXPECT_EQ(animator->State(), std::string("Disappear") + suffix);
        Play("wait 1\nexpect not visible settings");
    }
}

using MenuControls = support::EngineTest;

TEST_F(MenuControls, ArrowsReachBothEndsAndASliderChangesItsLookAtTheMiddle) {
    engine::Object& canvas = ui::MakeCanvas("Canvas", engine::layer::HUD);
    engine::ScrollView& list = ui::List(canvas, "list", engine::Axis::Horizontal, {}, {400, 100});
    // A content of 1000 in a view of 400 leaves 600 to scroll, which is the offset the right arrow
    // must reach exactly.
    list.SetContentLength(1000);
    auto& arrows = canvas.Add<ScrollBtnController>(list);
    arrows.OnRightScroll();
    driver.Wait(0.3);
    EXPECT_EQ(list.Offset(), 600);
    arrows.OnLeftScroll();
    driver.Wait(0.3);
    EXPECT_EQ(list.Offset(), 0);

    engine::Object &off = canvas.AddChild("off"), &on = canvas.AddChild("on");
    auto& look = ui::MakeSlider(canvas, "slider", {}, 200).GetObject().Add<SliderController>(off, on);
    // The slider shows its `off` look before any value is set, and at each end exactly one of the
    // two objects may be active.
    EXPECT_TRUE(off.IsActive() && !on.IsActive());
    look.SetSlideValue(1);
    EXPECT_TRUE(on.IsActive() && !off.IsActive());
}

}  // namespace
}  // namespace menu
