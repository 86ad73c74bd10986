/*
 * Opens levels under made-up rules and checks the tutorials that a limit, a goal, a broken
 * condition or a first dish calls up: when they come, how they freeze the game and hold the back
 * key, and what taps do to them. A level is opened with defaults plus the test's own rules, and
 * tutorials are switched on right after it. From there play commands drive the kitchen and read
 * the screen. Whether a tutorial is done is looked up by its id, which is why ids must not clash.
 */
#include <set>

#include "core/data/data_controller.h"
#include "core/ui_controller.h"
#include "guidance/overlays/hints.h"
#include "guidance/triggered/event_manager.h"
#include "level/dishes/product.h"
#include "level/hud/level_hud.h"
#include "menu/levels/tutorial_scenes.h"
#include "menu/progress.h"
#include "platform/files.h"
#include "support/game_test.h"

namespace guidance {
namespace {

constexpr int TIME_LIMIT = 301, HEART_GOAL = 302, FOOD_TOSS = 303;

class TriggeredTutorial : public support::GameTest {
protected:
    /// A long level that asks for gold from a few customers, unless `rules` say otherwise.
    void Open(const std::string& level, const std::string& rules = "") {
        // The test's rules follow the defaults in the same JSON object. A key they repeat, such as
        // conditionType, then appears twice and counts on the later value winning. The comma is
        // added only when there are rules, since a trailing one would break the JSON.
        Play(fmt::format(R"(level {} {{"objectiveType":[1],"objective":[999],"limitType":[2],"limit":[99],)"
                         R"("conditionType":[0],"waves":["1_1_1_1","1","1"],"customerWaitTime":[99]{}{}}})",
                         level, rules.empty() ? "" : ",", rules));
        Play("tutorials on");
    }

    static bool CanBack() { return core::UIController::Instance().CanBack; }
};

TEST_F(TriggeredTutorial, NoTwoTutorialsShareAnId) {
    using namespace menu::tutorial;
    std::set<int> taken{REPLAY_FOR_KEY, FIRST_ISLAND, LEAVE_TRAIN, LEAVE_FIRST_ISLAND, FIRST_BOX};
    for (const auto& scene : menu::TutorialScenes()) taken.insert(scene.id);
    for (const auto& event : EventManager::Instance().Events()) {
        // The insert reports false for an id that the menu, a scene or an earlier event already
        // has, and the name tells which event clashed.
        EXPECT_TRUE(taken.insert(event->Record().id).second) << event->Record().name;
    }
}

TEST_F(TriggeredTutorial, OverlaysThatComeTogetherTakeTurnsAndHoldTheGameUntilTheLast) {
    Open("1_1", R"("limitType":[1],"conditionType":[2])");
    Play("until text thrown away\nexpect not text against the clock");
    // The time limit's tutorial already counts as done while its overlay still waits behind the
    // first one.
    EXPECT_TRUE(menu::IsTutorialDone(TIME_LIMIT));
    Play("tap tutorial_tap\nuntil text against the clock\nexpect frozen");
    EXPECT_FALSE(CanBack());
    Play("wait 0.4\ntap tutorial_tap\nexpect not frozen");
    EXPECT_TRUE(CanBack());
}

// The game stops as the first customer sits down, before the order comes, and goes on after the second sentence.
TEST_F(TriggeredTutorial, HeartsTakeTwoSentences) {
    Open("1_1", R"("objectiveType":[2])");
    Play("until text collect hearts");
    EXPECT_FALSE(engine::Find<level::Product>()) << "the game went on after the customer sat down";
    Play("wait 0.4\ntap tutorial_tap\nexpect text still green\nexpect frozen");
    EXPECT_FALSE(engine::Find<level::Product>());
    // The second customer sits down without another freeze, so the tutorial is not repeated within
    // the level.
    Play("tap tutorial_tap\nexpect not frozen\nuntil seated 2\nexpect not frozen");
    EXPECT_TRUE(engine::Find<level::Product>());
}

TEST_F(TriggeredTutorial, AViolationIsShownEveryTimeAndThenLeadsToTheSecondChance) {
    Play("progress 1_14\nset item.100300 2");
    Open("1_15", R"("conditionType":[1])");
    // Nobody takes the toast off, so it burns and breaks the level's condition.
    Play("tap toast_holder");
    for (int time = 0; time < 2; ++time) {
        Play("until text it burned\nwait 0.4\nexpect frozen\nexpect not visible toss_tutorial");
        // The level's own interface steps aside while the overlay shows where the rule broke.
        EXPECT_EQ(level::LevelHud::Instance().GetObject().alpha, 0);
        EXPECT_FALSE(CanBack());
        Play("tap tutorial_tap\nwait 0.1");
        EXPECT_EQ(level::LevelHud::Instance().GetObject().alpha, 1);
        // The gift and the use button are tapped only if they are there, so the same line serves
        // both rounds.
        Play("wait 1.5\nif visible claim_gift: tap claim_gift\nwait 1\nif tappable use_item: tap use_item");
    }
    Play("expect sent analytics 2 tut_condition_violate");
}

TEST_F(TriggeredTutorial, TossingIsNotTaughtWhereItWouldLoseTheLevel) {
    Play("progress 1_4");
    // Condition 2 is the rule against throwing food away, so tossing the burned toast would break
    // it. The first freeze is that rule's own tutorial; once it is followed, the burning must
    // bring no other.
    Open("1_5", R"("conditionType":[2])");
    Play("until frozen\nfollow\ntap toast_holder\nuntil station toast_1 burned\nexpect not frozen");
    EXPECT_FALSE(menu::IsTutorialDone(FOOD_TOSS));
}

// A tap arms the toss for half a second of real time, and only a second tap within it throws the dish away. The
// overlay leaves the back key as it was.
TEST_F(TriggeredTutorial, TheTossOverlayWantsTwoTapsWithinHalfASecond) {
    Play("progress 1_4");
    Open("1_5");
    Play("tap toast_holder\nuntil text twice, quickly\nwait 0.4\nexpect frozen");
    EXPECT_TRUE(CanBack());
    // The taps are 0.6 seconds apart, so the first one's arming has lapsed when the second comes.
    // The second wait matters as well: without it, the second tap would pair with the next one.
    Play("tap tutorial_tap\nwait 0.6\ntap tutorial_tap\nwait 0.6\nexpect frozen\nexpect station toast_1 burned");
    Play("tap tutorial_tap\nwait 0.3\ntap tutorial_tap\nexpect not frozen\nexpect station toast_1 standby");
    EXPECT_TRUE(CanBack());
}

TEST_F(TriggeredTutorial, TheTwoStepOverlayAddsBothToppings) {
    Play("progress 1_5");
    Open("1_6", R"("waves":["3","1","1"],"customerIntervals":[9])");
    Play("tap toast_holder\nuntil station toast_1 completed\ntap toast_1\nuntil frozen");
    // Each tap adds one topping, and the dish's id changes with it. The game runs again after the
    // first tap, although the overlay stays for the second.
    Play("tap tutorial_tap\nexpect dish toast_plate_1 30001\nexpect not frozen");
    Play("tap tutorial_tap\nexpect dish toast_plate_1 45003\nuntil not visible food_tutorial");
}

TEST_F(TriggeredTutorial, TheDrinkOverlayServesTheDrink) {
    Play("progress 8_40");
    // Food 2000 is the only one that may be ordered, so the first freeze belongs to that drink.
    Open("9_1", R"("objectiveType":[3],"customerIntervals":[6],"foodSpawnPercents":["2000_100"])");
    Play("until frozen\nexpect event tut_food_first_time \"2000\"\ntap tutorial_tap");
    // The overlay stays while the drink is served, and goes a tenth of a second after it; it serves one drink.
    Play("wait 0.05\ntap tutorial_tap\nwait 0.1\nexpect tappable tutorial_tap\nexpect not frozen");
    // The tap made during serving must not count: the label still reads 1 of 999 a second after
    // the overlay has gone.
    Play("until label 1/999\nuntil not visible food_tutorial\nwait 1\nexpect label 1/999");
}

TEST_F(TriggeredTutorial, CompletionsThatOldVersionsKeptInFilesAreAdopted) {
    // The files are written before the restart, because they are adopted when the game starts.
    // Only a readable file that says true marks its tutorial done; false or unreadable bytes leave
    // it to be shown.
    platform::GetFiles().Write("GameEvent/Tutorials/TimeLimit.gev", R"({"isCompleted":true})");
    platform::GetFiles().Write("GameEvent/Tutorials/HeartGoal.gev", R"({"isCompleted":false})");
    platform::GetFiles().Write("GameEvent/Tutorials/FoodToss.gev", "\xff{");
    driver.Restart();
    Enter();
    EXPECT_TRUE(menu::IsTutorialDone(TIME_LIMIT));
    EXPECT_FALSE(menu::IsTutorialDone(HEART_GOAL));
    EXPECT_FALSE(menu::IsTutorialDone(FOOD_TOSS));
}

TEST_F(TriggeredTutorial, AnOverlayWhoseTargetGoesAwayLetsThePlayerGo) {
    engine::Object& target = engine::CreateObject("target").Sized({100, 100});
    const engine::Ref overlay = TutorialOverlay::Create("overlay", MENU_OVERLAY_LAYER);
    overlay->Freeze();
    overlay->BlockBackKey();
    overlay->Show({"Tap it", Locate(target)});
    target.Destroy();
    driver.Wait(0.5);
    // The reference turns false once the overlay is gone. Nothing here dismisses it, so it must
    // itself release both the clock and the back key.
    EXPECT_FALSE(overlay);
    EXPECT_TRUE(CanBack());
    EXPECT_EQ(engine::Time().scale, 1);
}

TEST_F(TriggeredTutorial, TheReadyHintWaitsForEightSecondsWithoutATouch) {
    Open("1_1");
    engine::CreateObject("hint").Add<ReadyCookingTutorial>();
    // The tap restarts the count, so 15.6 seconds pass without the hint. Another 0.6 makes 8.4
    // since the touch, and it comes.
    Play("wait 7.8\ntap 0 300\nwait 7.8\nexpect not visible ready_tutorial\nwait 0.6");
    // While the hint is up, minimising does not open the pause panel. Once it is tapped away it
    // stays away for 9 seconds, longer than its delay, and minimising pauses again.
    Play("minimise 1\nexpect not visible pause_panel\ntap tutorial_tap");
    Play("wait 9\nexpect not visible ready_tutorial\nminimise 1\nuntil visible pause_panel");
}

}  // namespace
}  // namespace guidance
