/*
 * Plays the scripted lessons from their first overlay to the start of the level and checks what
 * they leave behind: dishes served or a treat spent, time running again, and the back key returned
 * to the player. Opening a lesson first brings the save to the level before it, then sets machines
 * and boosters, then starts the scene. The scripted orders are read before the overlays are tapped
 * through, because the tally of served foods is compared with them afterwards. The last tests
 * cover another overlay beside the lesson, a dish with a topping, and a lesson file with a
 * mistake.
 */
#include "core/data/data_controller.h"
#include "core/data/level_data_controller.h"
#include "core/item_type.h"
#include "core/scene_names.h"
#include "core/ui_controller.h"
#include "engine/assets.h"
#include "guidance/overlays/tutorial_overlay.h"
#include "level/customers/customer_controller.h"
#include "level/customers/customer_factory.h"
#include "level/dishes/product.h"
#include "level/game_controller.h"
#include "menu/levels/tutorial_scenes.h"
#include "playtest/bot/bot.h"
#include "support/game_test.h"

namespace guidance {
namespace {

namespace ItemType = core::ItemType;
using level::CustomerController;
using level::GameController;

// The lesson of 1_1 is put in front by hand, with id 0. The comparison with the files in the
// tutorials folder counts on it being there exactly once.
std::vector<menu::TutorialScene> AllScenes() {
    std::vector<menu::TutorialScene> scenes{{{1, 1}, 0, core::scene::FIRST_TUTORIAL}};
    std::ranges::copy(menu::TutorialScenes(), std::back_inserter(scenes));
    return scenes;
}

/// The treat that the scene teaches, or 0 where it teaches dishes.
int TreatOf(core::LevelId level) {
    // The 0 also serves as false for the caller, which then compares served dishes instead of the
    // treat's quantity.
    return level == core::LevelId{1, 10} ? ItemType::IceCream : level == core::LevelId{1, 13} ? ItemType::Pudding : 0;
}

// One way to enter a lesson. The name labels the test run, a booster of 0 means none, and the
// upgrade level is given to every machine of the restaurant.
struct Circumstances {
    const char* name;
    int booster;
    int upgradeLevel;
};

class ScriptedTutorialTest : public support::GameTest {
protected:
    void Open(core::LevelId level, const Circumstances& circumstances) {
        // For 2_1 this is the last level of chapter 1. For 1_1 it is chapter 0, which the check
        // below turns into no progress command; the max still makes the lookup ask for restaurant
        // 1, since it runs before that check.
        const core::LevelId before =
            level.level > 1 ? core::LevelId{level.chapter, level.level - 1}
                            : core::LevelId{level.chapter - 1,
                                            core::Data().GetTotalLevelsPerRestaurant(std::max(level.chapter - 1, 1))};
        if (before.chapter > 0) Play(fmt::format("progress {}_{}", before.chapter, before.level));
        for (const auto& machine : core::Data().GetRestaurantById(level.chapter)->machines) {
            core::Data().GetGameData().SetMachineState(machine.id, circumstances.upgradeLevel);
        }
        // One test opens many lessons in a row, so the items of the last one are consumed before
        // this one's booster is added.
        core::LevelDataController::Instance().ConsumeItems();
        if (circumstances.booster != 0) core::LevelDataController::Instance().AddItem(circumstances.booster);
        Play(fmt::format("lesson {}_{}", level.chapter, level.level));
    }

    // Inactive customers are searched too, so those who have not come in yet count. A dish ordered
    // twice is listed twice, and the comparison with the served foods ignores order but not
    // number.
    static std::vector<int> ScriptedOrders() {
        std::vector<int> dishes;
        for (const auto* customer : engine::FindAll<CustomerController>(engine::Search::IncludeInactive)) {
            std::ranges::copy(customer->FoodOrders(), std::back_inserter(dishes));
        }
        return dishes;
    }

    /// Taps each overlay, after trying the back key in the wait before it and making sure that nothing else can be
    /// tapped while it is up. The back key pauses nothing until the lesson has started the level, goal card or not.
    void TapThrough() {
        // The bound makes a lesson that never starts its level fail instead of looping on.
        constexpr int MOST_STEPS = 20;
        // Each holds for an empty list too, so this says no more than that no other name can be
        // tapped.
        const auto nothingButOverlay = testing::Each("tutorial_tap");
        for (int step = 0; !GameController::Instance().HasLoopStarted(); ++step) {
            ASSERT_LT(step, MOST_STEPS) << "the lesson does not start the level";
            driver.Back();
            driver.Step(2);
            ASSERT_FALSE(driver.IsVisible("pause_panel")) << "after step " << step;
            // A step of the lesson stops game time, so a scale of 0 is the sign that its overlay
            // has come.
            driver.WaitUntil([] { return engine::Time().scale == 0; }, "the next step");
            driver.Wait(0.4);
            ASSERT_THAT(driver.TappableNames(), nothingButOverlay);
            driver.CheckScreen();
            driver.Tap("tutorial_tap");
        }
    }
};

class EveryTutorialScene : public ScriptedTutorialTest, public testing::WithParamInterface<Circumstances> {};

// One pass plays all the lessons in a row under the same circumstances, so every round has to
// leave the game fit for the next Open.
TEST_P(EveryTutorialScene, ServesItsDishesAndStartsTheLevel) {
    ASSERT_EQ(AllScenes().size(), engine::GetAssets().List("tutorials").size());
    for (const auto& [level, id, scene] : AllScenes()) {
        SCOPED_TRACE(scene);
        Open(level, GetParam());
        ASSERT_EQ(driver.SceneName(), scene);
        const std::vector<int> ordered = ScriptedOrders();
        const int treat = TreatOf(level), treats = treat ? core::Data().GetItemQuantity(treat) : 0;
        // Lessons teach only what the level goes on to ask for.
        std::vector<int> onTheMenu;
        for (int size = 1; size <= 2; ++size) {
            std::ranges::copy(level::ProductFactory::Instance().GetProductByType(size), std::back_inserter(onTheMenu));
        }
        // Each would accept an empty list; the first half is what demands that the customers order
        // something.
        EXPECT_THAT(ordered,
                    testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(testing::AnyOfArray(onTheMenu))));

        // A fatal failure inside the helper returns from the helper alone. This wrapper ends the
        // test as well, so the checks below do not run on a lesson that stopped halfway.
        ASSERT_NO_FATAL_FAILURE(TapThrough());

        EXPECT_EQ(engine::Time().scale, 1);
        EXPECT_TRUE(core::UIController::Instance().CanBack);
        if (treat) {
            // A treat's lesson spends exactly one: from 3 it must end at 2.
            EXPECT_EQ(core::Data().GetItemQuantity(treat), treats - 1);
        } else {
            EXPECT_THAT(GameController::Instance().Tally().servedFoods, testing::UnorderedElementsAreArray(ordered));
        }
        EXPECT_THAT(GameController::Instance().Tally().burnedFoods, testing::IsEmpty());
        // The overlay alone makes one tappable name, so a second one shows that the kitchen itself
        // takes taps.
        driver.WaitUntil([this] { return driver.TappableNames().size() > 1; }, "a kitchen that takes taps", 1);
        // The level is under way: now the back key pauses it.
        driver.Back();
        driver.Step(2);
        EXPECT_TRUE(driver.IsVisible("pause_panel"));
        driver.Back();
        driver.WaitUntil([this] { return !driver.IsVisible("pause_panel"); }, "the pause panel's end");
    }
}

// The generator names the runs after their circumstances, as in
// ServesItsDishesAndStartsTheLevel/InstantCook, so the names must stay unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(, EveryTutorialScene,
                         testing::Values(Circumstances{"Plain", 0, 1},
                                         Circumstances{"InstantCook", ItemType::Instant_Cook, 2},
                                         Circumstances{"AutoServe", ItemType::AutoServe, 3}),
                         [](const auto& each) { return each.param.name; });

// A bot plays each level on from its lesson, without a booster and with machines at upgrade level
// 2. The check is not fatal, so one lost level does not hide the results of the others.
TEST_F(ScriptedTutorialTest, EveryLessonsLevelCanBeWon) {
    for (const auto& [level, id, scene] : AllScenes()) {
        Open(level, {"", 0, 2});
        Play("tutorials on");
        const playtest::LevelResult result = playtest::Bot(driver).PlayLevel();
        EXPECT_TRUE(result.won) << scene << ": " << result.summary;
    }
}

// An overlay of another tutorial that holds the key for a while gives it back to the lesson, not to the player.
TEST_F(ScriptedTutorialTest, AnotherOverlayLeavesTheBackKeyWithTheLesson) {
    Open({1, 2}, {"", 0, 1});
    const engine::Ref overlay = TutorialOverlay::Create("overlay", LEVEL_OVERLAY_LAYER);
    overlay->BlockBackKey();
    // Dismissing ends this overlay's hold on the key, but the lesson still has its own until the
    // game loop starts.
    overlay->Dismiss();
    EXPECT_FALSE(core::UIController::Instance().CanBack);
    GameController::Instance().ManualStartGameLoop();
    EXPECT_TRUE(core::UIController::Instance().CanBack);
}

// The second restaurant's machine lesson can teach a dish with a topping too: a step for it, and the plate after it.
TEST_F(ScriptedTutorialTest, TheMachineLessonTeachesAToppingWhenItsDishHasOne) {
    Play("fixture topped_lesson");
    Enter();
    Open({2, 1}, {"", 0, 1});
    ASSERT_EQ(driver.SceneName(), "Restaurant16_1");
    const std::vector<int> ordered = ScriptedOrders();
    ASSERT_NO_FATAL_FAILURE(TapThrough());
    EXPECT_EQ(engine::Time().scale, 1);
    EXPECT_THAT(GameController::Instance().Tally().servedFoods, testing::UnorderedElementsAreArray(ordered));
}

// With a faulty lesson the level must start by itself: nothing is tapped here, yet the loop is
// running a tenth of a second after the command.
TEST_F(ScriptedTutorialTest, AMistakeInItsFileCostsOnlyTheLesson) {
    driver.AllowError("tutorials/Restaurant19_");
    Play("fixture broken_tutorials");
    Enter();
    Play("progress 1_7\nlesson 1_8");
    driver.Wait(0.1);
    EXPECT_TRUE(driver.HasLogged("the kitchen has no \"marmalade\""));
    EXPECT_TRUE(GameController::Instance().HasLoopStarted());

    Play("progress 1_9\nlesson 1_10");
    // The name has no lesson suffix, unlike Restaurant16_1, so the level opened in the plain
    // restaurant scene.
    EXPECT_EQ(driver.SceneName(), "Restaurant19");
}

}  // namespace
}  // namespace guidance
