#include <fmt/ranges.h>

#include "core/data/data_controller.h"
#include "core/message_manager.h"
#include "core/scene_names.h"
#include "kitchen/machine.h"
#include "level/game_controller.h"
#include "menu/levels/tutorial_scenes.h"
#include "support/game_test.h"

// Between the steps of a lesson the kitchen is the player's: their own taps work it, and the lesson goes on at its
// own pace whatever they do.
namespace guidance {
namespace {

using level::GameController;

class ScriptedKitchen : public support::GameTest {
protected:
    static int LastLevelOf(int chapter) { return chapter > 0 ? core::Data().GetTotalLevelsPerRestaurant(chapter) : 0; }

    void Open(core::LevelId level) {
        const core::LevelId before = level.level > 1 ? core::LevelId{level.chapter, level.level - 1}
                                                     : core::LevelId{level.chapter - 1, LastLevelOf(level.chapter - 1)};
        if (before.chapter > 0) Play(fmt::format("progress {}_{}", before.chapter, before.level));
        Play(fmt::format("lesson {}_{}", level.chapter, level.level));
    }

    /// Lets the wait run out, and returns the game time it took.
    double UntilNextStep(const std::function<void()>& meanwhile = [] {}) {
        const double from = engine::Time().game;
        driver.WaitUntil(
            [&] {
                meanwhile();
                return engine::Time().scale == 0;
            },
            "the next step");
        return engine::Time().game - from;
    }

    void NextStep() {
        UntilNextStep();
        driver.Tap("tutorial_tap");
    }

    bool IsTappable(std::string_view name) const { return driver.Reach(name).has_value(); }

    kitchen::Machine& Station(std::string_view name) const {
        return *driver.Named(name).front()->Get<kitchen::Machine>();
    }
};

TEST_F(ScriptedKitchen, TakesThePlayersTapsWhileALessonWaits) {
    Open({2, 1});
    NextStep();  // the order
    driver.Back();
    driver.Step(2);
    EXPECT_FALSE(driver.IsVisible("pause_panel")) << "the goal card holds the back key for its first seconds";
    EXPECT_TRUE(IsTappable("pause"));
    driver.Tap("omelette_holder");
    EXPECT_EQ(Station("omelette_1").State(), kitchen::MachineStates::Working);
    EXPECT_NE(engine::Time().scale, 0) << "the holder's own step is still to come";
}

// The goal card announces the game four seconds into a lesson, as in any level, but the back key stays with the lesson
// until it starts the level: no wait between its steps can be paused and quit.
TEST_F(ScriptedKitchen, TheGoalCardLeavesTheBackKeyToTheLesson) {
    struct Counter : core::IMessageHandle {
        Counter() { core::MessageManager::Instance().AddSubcriber(core::CookingMessageType::OnGameStart, *this); }
        ~Counter() override {
            core::MessageManager::Instance().RemoveSubcriber(core::CookingMessageType::OnGameStart, *this);
        }
        void Handle(const core::Message&) override { ++count; }
        int count = 0;
    } started;
    Open({2, 1});
    ASSERT_FALSE(driver.Named("goal_card").empty());
    const double opened = engine::Time().game;
    NextStep();  // the order
    driver.Back();
    driver.Step(2);
    EXPECT_FALSE(driver.IsVisible("pause_panel"));
    NextStep();  // the holder, whose omelette cooks for longer than the card stays
    kitchen::Machine& pan = Station("omelette_1");
    driver.WaitUntil([this] { return driver.Named("goal_card").empty(); }, "the goal card's end");
    EXPECT_NEAR(engine::Time().game - opened, 4, 0.05);
    EXPECT_EQ(started.count, 1);
    ASSERT_EQ(pan.State(), kitchen::MachineStates::Working);

    driver.Back();
    driver.Step(2);
    EXPECT_FALSE(driver.IsVisible("pause_panel"));
    EXPECT_EQ(pan.State(), kitchen::MachineStates::Working);
    for (int step = 0; !GameController::Instance().HasLoopStarted(); ++step) {
        ASSERT_LT(step, 10) << "the lesson does not start the level";
        NextStep();
    }
    driver.Back();
    driver.Step(2);
    EXPECT_TRUE(driver.IsVisible("pause_panel"));
    driver.Back();
    driver.Wait(5);
    EXPECT_EQ(started.count, 1) << "once a level";
}

// A second batch of fries, started while the first one's wait runs, does not hold up the next step.
TEST_F(ScriptedKitchen, AWaitLastsAsLongWhateverTheStationDoes) {
    Open({9, 3});
    NextStep();  // the order
    NextStep();  // the fryer starts
    kitchen::Machine& fryer = Station("french_fries_1");
    bool isRefilled = false;
    const double waited = UntilNextStep([&] {
        if (isRefilled || fryer.State() == kitchen::MachineStates::Working) return;
        isRefilled = fryer.FillIngredent();
    });
    ASSERT_TRUE(isRefilled);
    EXPECT_NEAR(waited, core::Data().GetMachineWorkTime(fryer.MachineId(), false) + 0.25, 0.05);
}

// Restaurant 6 keeps the cake's holder from the player from its step on, and the mousse station from the start, until
// the level begins.
TEST_F(ScriptedKitchen, TheSixthRestaurantsLessonKeepsTwoPartsForItself) {
    Open({13, 1});
    driver.Step(2);
    EXPECT_TRUE(IsTappable("sponge_cake_holder"));
    EXPECT_FALSE(IsTappable("mango_mousse_1"));
    NextStep();  // the order
    NextStep();  // the holder
    EXPECT_FALSE(IsTappable("sponge_cake_holder"));
    EXPECT_TRUE(IsTappable("chocolate_glaze_holder"));
    while (!GameController::Instance().HasLoopStarted()) NextStep();
    driver.Step(2);
    EXPECT_TRUE(IsTappable("sponge_cake_holder"));
    EXPECT_TRUE(IsTappable("mango_mousse_1"));
}

// Whatever a player taps during the waits, once each, the pause button, the back key and the panels they open
// included, every lesson comes to its end and starts its level.
TEST_F(ScriptedKitchen, NoLessonIsWedgedByThePlayersOwnTaps) {
    std::vector<menu::TutorialScene> scenes{{{1, 1}, 0, core::scene::FIRST_TUTORIAL}};
    std::ranges::copy(menu::TutorialScenes(), std::back_inserter(scenes));
    for (const auto& [level, id, scene] : scenes) {
        SCOPED_TRACE(scene);
        Open(level);
        std::set<std::string> tapped;
        for (int frames = 0; !GameController::Instance().HasLoopStarted(); ++frames) {
            ASSERT_LT(frames, 120 * 60) << fmt::format("stuck, with {} to tap", fmt::join(driver.TappableNames(), " "));
            if (engine::Time().scale == 0 && IsTappable("tutorial_tap")) {
                tapped.clear();
                driver.Tap("tutorial_tap");
            } else if (IsTappable("resume") || IsTappable("close")) {
                driver.Tap(IsTappable("resume") ? "resume" : "close");
            } else if (tapped.insert("the back key").second) {
                driver.Back();
                driver.Step();
            } else {
                for (const std::string& name : driver.TappableNames()) {
                    if (name == "tutorial_tap" || !tapped.insert(name).second) continue;
                    if (const auto at = driver.Reach(name)) driver.TapAt(*at);
                    break;
                }
                driver.Step();
            }
        }
    }
}

// The goal card's announcement comes in the middle of a lesson. A lesson is played at a level's first try, which never
// calls up a tutorial by its limit or condition; a save that has a star there already but lacks the lesson makes one
// come, and it takes its turn between the lesson's steps.
TEST_F(ScriptedKitchen, ATutorialCalledUpByTheGameStartTakesItsTurnInALesson) {
    constexpr int TIME_LIMIT_TUTORIAL = 301;
    Play("progress 1_7\nset stars.1_8 1");  // the second try is against the clock
    std::erase(core::Data().GetGameData().completedTutorials, TIME_LIMIT_TUTORIAL);
    Play("lesson 1_8\ntutorials on");
    bool wasCalledUp = false;
    for (int frames = 0; !GameController::Instance().HasLoopStarted(); ++frames) {
        ASSERT_LT(frames, 120 * 60) << fmt::format("stuck, with {} to tap", fmt::join(driver.TappableNames(), " "));
        wasCalledUp = wasCalledUp || driver.IsVisible("condition_tutorial");
        IsTappable("tutorial_tap") ? driver.Tap("tutorial_tap") : driver.Step();
    }
    EXPECT_TRUE(wasCalledUp);
    EXPECT_THAT(core::Data().GetTutorialData(), testing::Contains(TIME_LIMIT_TUTORIAL));
}

}  // namespace
}  // namespace guidance
