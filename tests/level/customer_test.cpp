/*
 * Drives a running kitchen through the LevelTest fixture and checks what becomes of dishes,
 * customers, streaks and tutorial scenes. A test usually prepares saved data or remote settings,
 * calls Open with JSON that overrides the level's rules, moves time on with Play scripts or the
 * driver, and then reads the tally, the customers or the scene's objects. Dishes and Visits are
 * two names for one fixture, so they differ only in how the tests are grouped. Many expected times
 * rest on a patience of 30 seconds, which holds where the JSON sets no customerWaitTime.
 */
#include "core/data/player_classify_controller.h"
#include "core/ui_controller.h"
#include "engine/assets.h"
#include "engine/single_touch.h"
#include "engine/string_tools.h"
#include "kitchen/loading/kitchen_loader.h"
#include "level/customers/customer_animation_controller.h"
#include "level/customers/seat_controller.h"
#include "level/dishes/product.h"
#include "level/hud/combo_bar_controller.h"
#include "level/kitchen_parts.h"
#include "level/level_sounds.h"
#include "level/level_test.h"
#include "ui/theme.h"

namespace level {
namespace {

using core::CookingMessageType;
using testing::ElementsAre;

using Dishes = LevelTest;
using Visits = LevelTest;

// The taps fall at 0, 0.6 and 0.9 seconds. The gap of 0.6 is too long, so the second tap counts as
// a new first one, and the third, 0.3 later, throws the toast.
TEST_F(Dishes, OnlyAQuickSecondTapOnTheSameDishThrowsItAway) {
    Open();
    Food& toast = Cook(TOAST);
    EXPECT_FALSE(toast.OnClick());
    driver.Wait(0.6);
    EXPECT_FALSE(toast.OnClick());
    driver.Wait(0.3);
    EXPECT_TRUE(toast.OnClick());
    EXPECT_THAT(Game().Tally().throwFoods, ElementsAre(TOAST));

    // The thrown toast's object is used again for the next dish. Its first tap must count as a
    // first one, with nothing left over from the tap that threw the old toast.
    Food& reused = Cook(TOAST);
    ASSERT_EQ(&reused, &toast);
    EXPECT_FALSE(reused.OnClick());
}

// The home screen takes one finger at a time for the whole app; a kitchen that follows it is played with two thumbs.
TEST_F(Dishes, AKitchenTakesASecondFingerWhileTheFirstIsDownEvenAfterTheHomeScreen) {
    // The home screen has to come first, because it brings the SingleTouch whose effect must not
    // outlast it; the assertion proves that it was there.
    Play("scene MainMenu\nwait 1");
    ASSERT_TRUE(engine::Find<engine::SingleTouch>());
    Open();
    Play("wait 3");
    const auto working = [] {
        return std::ranges::count(engine::FindAll<Station>(), MachineStates::Working, &Station::State);
    };
    // The first finger rests on the wall, and the second fills the toaster.
    const engine::Vec2 wall{0, 200}, holder = *driver.Reach("toast_holder");
    // The wall must have no target under it, or the first finger could start something itself and
    // spoil the count of working stations.
    ASSERT_EQ(engine::GetInput().TargetAt(wall), nullptr);
    engine::GetInput().Press(wall, 0);
    driver.Step();
    // The second press comes a frame after the first, which is still held: finger 0 is released
    // only after the count.
    engine::GetInput().Press(holder, 1);
    driver.Step();
    EXPECT_EQ(working(), 1);
    engine::GetInput().Release(wall, 0);
    engine::GetInput().Release(holder, 1);
    driver.Step();
}

TEST_F(Dishes, AToppingMakesANewDishOnlyWhenTheMenuHasIt) {
    Open();
    Food& toast = Cook(TOAST);
    // The plate is noted before the merge, since the merged dish is another object that must take
    // the toast's place on the same plate while the toast is switched off.
    engine::Object* plate = toast.GetObject().Parent();
    Food* withJam = toast.MergeFood(JAM);
    ASSERT_TRUE(withJam);
    EXPECT_EQ(withJam->FoodId(), TOAST + JAM);
    EXPECT_EQ(withJam->GetObject().Parent(), plate);
    EXPECT_FALSE(toast.GetObject().IsActive());

    // A merge that makes no dish on the menu returns null, be it a second helping of jam or a
    // juice.
    EXPECT_FALSE(withJam->MergeFood(JAM));
    EXPECT_FALSE(withJam->MergeFood(JUICE));
    // The sum is that of toast with banana, but these are not its ingredients.
    EXPECT_EQ(FoodFactory::Instance().GetMergeFoodId({JAM, JAM}), FoodFactory::NO_DISH);
}

TEST_F(Dishes, TheLevelFindsTheDishOnAPlate) {
    Open();
    EXPECT_FALSE(Game().GetFoddOnPlate());
    // Real taps on the holder and the machine bring the toast here, so the lookup is tested on a
    // dish that reached its plate as a player's would.
    Play("tap toast_holder\nuntil station toast_1 completed\ntap toast_1\nwait 0.5");
    ASSERT_TRUE(Game().GetFoddOnPlate());
    EXPECT_EQ(Game().GetFoddOnPlate()->FoodId(), TOAST);
}

TEST_F(Visits, TheLeastPatientCustomerIsServedFirstAndEachDishBuysTime) {
    // The first customer orders three dishes and the second, 12 seconds later, one. Both want
    // toast, so the one who has waited longer has less time left and must get it.
    Open(R"("limitType":[2],"limit":[2],"waves":["111_1","1","1"],"customerIntervals":[12])");
    Play("until seated 2");
    CustomerController &early = Customer(0), &late = Customer(1);
    const float before = early.RemainTime();
    Cook(TOAST).OnClick();
    driver.Wait(0.5);
    EXPECT_EQ(early.FoodOrders().size(), 2);
    EXPECT_EQ(late.FoodOrders().size(), 1);
    // A dish gives back a fifth of the 30 seconds, and half a second has passed since the reading:
    // 6 - 0.5 makes 5.5 seconds more than before.
    EXPECT_NEAR(early.RemainTime(), before + 0.2 * 30 - 0.5, 0.05);
    EXPECT_EQ(Game().Tally().totalGold, core::Data().GetFoodValue({TOAST}));
}

TEST_F(Visits, DoubleCoinsTickedOnThePausePanelDoubleTheNextDish) {
    Play("set item.110000 2");
    Open();
    Play("tap pause\ntap booster_110000\ntap resume\nserve");
    EXPECT_EQ(Game().Tally().totalGold, 2 * core::Data().GetFoodValue({TOAST}));
}

TEST_F(Visits, DishesWorthTheLargestNumberStopTheLevelsGoldThere) {
    constexpr int LARGEST = std::numeric_limits<int>::max();
    const std::string restaurant = engine::GetAssets().Read("config/RestaurantsData/res_config_1.json").value();
    // The replacement needs this exact text in the restaurant's file; if the prices there change,
    // nothing is replaced and the expectations below fail.
    SetRemote("res_config_1", engine::ReplaceAll(restaurant, R"("golds": [7, 9, 10])",
                                                 fmt::format(R"("golds": [{0}, {0}, {0}])", LARGEST)));
    Play("set item.110000 2");
    Open();
    Play("tap pause\ntap booster_110000\ntap resume\nserve");
    // Twice the largest int would overflow, so the sum has to stop at 2147483647, and the next
    // dish must not push it over either.
    EXPECT_EQ(Game().Tally().totalGold, LARGEST) << "a doubled dish";
    Play("serve");
    EXPECT_EQ(Game().Tally().totalGold, LARGEST) << "a second dish";
    Play("until visible win_panel\nuntil label +2147483647\ntap continue\nuntil scene MainMenu\nuntil gold 2147483647");
}

TEST_F(Visits, AStrugglingPlayerIsPaidHalfAsMuchAgain) {
    Play("progress 2_4");
    const auto firstPayment = [this] {
        // Only one dish is listed, so both runs are paid for the same order and differ just by the
        // four losses between them.
        Open(R"("foodSpawnPercents":["16000_100"])", "2_5");
        Play("serve");
        return Game().Tally().totalGold;
    };
    const int usual = firstPayment();
    for (int loss = 0; loss < 4; ++loss) core::PlayerClassifyController::Instance().SaveGameResult(false, false);
    // This is integer arithmetic: a usual payment of 7 would have to become 10.
    EXPECT_EQ(firstPayment(), usual * 3 / 2);
}

TEST_F(Visits, AHeartNeedsMoreThanHalfOfThePatience) {
    // Of 30 seconds, a wait of 14.8 leaves 15.2, just over half, and one of 15.2 leaves 14.8, just
    // under.
    for (const auto& [wait, hearts] : {std::pair{14.8, 1}, {15.2, 0}}) {
        Open(R"("limitType":[2],"limit":[1],"waves":["1","1","1"])");
        Play(fmt::format("until seated 1\nwait {}\nserve\nwait 0.5", wait));
        EXPECT_EQ(Game().Tally().totalHeart, hearts) << wait;
    }
}

TEST_F(Visits, ACustomerSoursAtAHalfAndAtAQuarter) {
    Open(R"("limitType":[2],"limit":[1],"waves":["1","1","1"])");
    Play("until seated 1");
    const auto& body = *Customer(0).GetObject().Get<CustomerAnimationController>();
    driver.WaitUntil([&] { return body.CurrentAnimation() == "discomfort"; }, "unease");
    // This is an upper bound, not an exact time, because the new animation may start some time
    // after the threshold of 15 seconds, or 7.5 for the next, is passed.
    EXPECT_LE(Customer(0).RemainTime(), 15);
    driver.WaitUntil([&] { return body.CurrentAnimation() == "frustrating"; }, "anger");
    EXPECT_LE(Customer(0).RemainTime(), 7.5);
}

// A change of mood waits for the end of the loop that plays, and only a change for the worse is heard.
TEST_F(Visits, ACustomersMoodChangesAtTheEndOfALoop) {
    constexpr int CUSTOMER = 105;
    constexpr double TICK = 0.05;
    auto& body = engine::CreateObject("customer").Add<CustomerAnimationController>(CUSTOMER);
    // Feeds the same share of patience, from 0 to 1, in every step until the mood shows, and
    // returns the game seconds that this took.
    const auto secondsUntil = [&](float patience, std::string_view mood) {
        const double start = engine::Time().game;
        EXPECT_TRUE(driver.StepUntil([&] {
            body.UpdateWaitingAnimation(patience);
            return body.CurrentAnimation() == mood;
        }));
        return engine::Time().game - start;
    };
    driver.sound.effects.clear();
    body.PlayAnimation("happy");  // as an ice cream leaves a cross customer
    EXPECT_NEAR(secondsUntil(1, "idle"), 0.9, TICK);
    EXPECT_TRUE(driver.sound.effects.empty());

    // The idle loop must play out first, so the change takes at least about 1.6 seconds; TICK
    // allows for the length of a step.
    EXPECT_GT(secondsUntil(0.4f, "discomfort"), 1.6 - TICK);
    EXPECT_EQ(driver.sound.effects.count(sound::Voice(CUSTOMER, "angry")), 1);
    EXPECT_GT(secondsUntil(0.25f, "frustrating"), 1.4 - TICK);
    EXPECT_EQ(driver.sound.effects.count(sound::Voice(CUSTOMER, "sad")), 1);
}

TEST_F(Visits, TheBarTurnsYellowAtAHalfAndRedAtAFifth) {
    Open(R"("limitType":[2],"limit":[1],"waves":["1","1","1"])");
    // Half of 30 seconds is 15 and a fifth is 6, and each pair lies a tenth of a second to either
    // side. The cases must run downwards, since one customer's patience is followed through them
    // all.
    const std::pair<double, ui::Tone> cases[]{
        {15.1, ui::Tone::Green}, {14.9, ui::Tone::Gold}, {6.1, ui::Tone::Gold}, {5.9, ui::Tone::Red}};
    for (const auto& [secondsLeft, tone] : cases) {
        Play(fmt::format("until patience 1 {}", secondsLeft));
        EXPECT_EQ(engine::FindObject("patience_bar")->Get<engine::Box>()->style.top, ui::Solid(tone).top)
            << secondsLeft;
    }
}

TEST_F(Visits, EveryBubbleIsOnTheScreenAndClearOfTheNextCustomer) {
    constexpr float HALF_A_CUSTOMER = 110;
    // Four customers with three dishes each fill the seats with long orders before anything is
    // measured.
    Open(R"("waves":["111_111_111_111","1","1"])");
    Play("until seated 4");
    for (const char* size : {"1024 768", "1280 720", "1560 720"}) {
        Play(fmt::format("size {}\nwait 0.1", size));
        for (const SeatController* seat : engine::FindAll<SeatController>()) {
            const engine::Rect bubble = seat->GetObject().FindChild("bubble")->WorldRect();
            // World x is 0 in the middle of the screen, so half the width is its right edge.
            EXPECT_LT(bubble.max.x, engine::Screen().Size().x / 2) << size;
            for (const auto& customer : Customers().ActiveCustomers()) {
                // The box is given in the customer's own space, 220 wide and 300 high, and is then
                // carried into the world by the customer's transform.
                const auto body = engine::Rect::Around({0, 200}, {2 * HALF_A_CUSTOMER, 300});
                EXPECT_FALSE(bubble.Overlaps(customer->GetObject().WorldTransform().Bounds(body))) << size;
            }
        }
    }
}

TEST_F(Visits, NobodyLeavesTheFirstLevelsUntilTheyHaveBeenWon) {
    for (const auto& [stars, unserved] : {std::pair{0, 0}, {1, 1}}) {
        Play(fmt::format("set stars.1_3 {}", stars));
        Open(R"("limitType":[2,2],"limit":[1,1],"waves":["1","1","1"])", "1_3");
        // Forty seconds outlast the 30 of patience, so the customer would be gone by now if the
        // level let anyone leave.
        driver.Wait(40);
        EXPECT_EQ(Game().Tally().totalUnservedCustomer, unserved) << stars;
    }
}

TEST_F(Visits, ADishInFlightAsPatienceRunsOutLeavesPooledIconsAlone) {
    Open(R"("limitType":[2],"limit":[2],"waves":["111_1","1","1"],"customerIntervals":[40])");
    // With a few hundredths of a second left, the customer goes while the dish is still on its
    // way. The second customer is 40 seconds behind, so no new order holds icons when they are
    // counted.
    Play("until patience 0.02 0.06\nserve\nwait 1");
    EXPECT_EQ(Game().Tally().totalUnservedCustomer, 1);
    for (Product* icon : engine::FindAll<Product>(engine::Search::IncludeInactive)) {
        EXPECT_EQ(icon->GetObject().Parent(), &ProductFactory::Instance().GetObject());
    }
}

TEST_F(Visits, AnAdditionWaveGivesBackTheSeatThatTheOldWaveHeld) {
    // A patience of 200 seconds keeps anyone from leaving during the test, so an empty seat at the
    // end points to one that was not given back.
    Open(R"("customerWaitTime":[200],"limitType":[2],"limit":[9])");
    driver.Wait(0.7);
    Customers().SpawnAdditionWave(4);
    driver.Wait(14);
    Play("expect seated 4");
}

TEST_F(Visits, ANewSkinIsShownOffInFourLevels) {
    core::Data().AddCustomerSkin(core::RewardId::SpringSkin);
    Play("pref showoff_skin 4");
    Open();
    // At 4 the counter still lets the skin be shown, and showing it moves the counter on to 5.
    Play("until seated 1\nexpect pref showoff_skin 5");
    EXPECT_EQ(Customer(0).CustomerId(), core::RewardId::SpringSkin);
}

TEST_F(Visits, AStreakPaysAtThreeFourAndFiveAndEndsAfterTwoSeconds) {
    Open();
    const auto& bar = ComboBarController::Instance();
    std::vector<int> bonuses;
    for (int dish = 0; dish < 6; ++dish) {
        driver.Wait(1.9);
        Game().OnFoodServed(TOAST);
        bonuses.push_back(Game().GetValueCombo());
    }
    // The value is a running sum: the third dish adds 5, the fourth 10 and the fifth 20. The fifth
    // also closes the streak, so the sixth adds nothing and counts as the first of a new one.
    EXPECT_THAT(bonuses, ElementsAre(0, 0, 5, 15, 35, 35));
    EXPECT_EQ(bar.Combo(), 1);
    driver.Wait(2.1);
    EXPECT_EQ(bar.Combo(), 0);
}

TEST_F(Visits, TheBonusOfAStreakRisesFromItsBurst) {
    Open();
    const engine::Vec2 at{120, 80};
    ComboBarController::Instance().SpawnComboEffect(at, 4);
    const engine::Object* burst = engine::FindObject("combo_burst");
    const auto* bonus = engine::Find<ComboTextController>();
    ASSERT_TRUE(burst && bonus);
    EXPECT_LT(engine::Distance(burst->WorldPosition(), at), 1);
    EXPECT_LT(engine::Distance(bonus->GetObject().WorldPosition(), at), 1);
    // A streak of four is worth 10, the step from 5 to 15 in the running sum.
    EXPECT_EQ(bonus->GetObject().Get<engine::Text>()->Get(), "+ 10");
}

TEST_F(Visits, AStrongPlayerHasOnlyASecondAndAHalfForTheNextDish) {
    Play("progress 2_4");
    core::Data().currentChapter = 2;
    for (int win = 0; win < 5; ++win) core::PlayerClassifyController::Instance().SaveGameResult(true, false);
    Open("", "2_5");
    // Five wins should have raised the tier; without it the shorter window would not apply, and
    // the waits below would prove nothing.
    ASSERT_EQ(core::PlayerClassifyController::Instance().GetPlayerTier(), core::Tier::Hard);
    const auto& bar = ComboBarController::Instance();
    Game().OnFoodServed(TOAST);
    // The window is 1.5 seconds here: 1.4 keeps the streak, and 1.6, which would do at the usual
    // two seconds, ends it.
    driver.Wait(1.4);
    Game().OnFoodServed(TOAST);
    EXPECT_EQ(bar.Combo(), 2);
    driver.Wait(1.6);
    EXPECT_EQ(bar.Combo(), 0);
}

// A lesson's wave leaves out the last customer, whom its script brings instead, and the pudding's lesson the last two.
TEST_F(Visits, ALessonsWaveLeavesOutTheCustomersThatItsScriptBrings) {
    engine::GetScenes().Register(
        "Lesson", [](engine::Scene& scene) { kitchen::LoadKitchen(scene, "Restaurant19", {.isTut = true}); });
    // Out of five customers, 1_13 holds back two and seats three, while 1_15 holds back one and
    // seats four.
    for (const auto& [level, customers] : {std::pair{"1_13", 3}, {"1_15", 4}}) {
        SCOPED_TRACE(level);
        const std::string five = R"("1_1_1_1_1")";
        Open(fmt::format(R"("limitType":[2],"limit":[5],"customerIntervals":[1,1,1],"waves":[{0},{0},{0},{0},{0},{0}])",
                         five),
             level);
        engine::GetScenes().Load("Lesson");
        Play("wait 1");
        // In a tutorial kitchen the waves wait for this call.
        Game().ManualStartGameLoop();
        Play(fmt::format("wait 15\nexpect seated {}", customers));
    }
}

// The goal card announces the game four seconds in, as in any level, but leaves the back key to the lesson; the level
// itself waits, and only its start gives the key back.
TEST_F(Visits, ATutorialHoldsTheLevelUntilItsLastStep) {
    Open(R"("limitType":[2],"limit":[3],"waves":["1_1_1","1","1","1_1_1","1","1"])");
    engine::GetScenes().Register("Lesson", [](engine::Scene& scene) {
        kitchen::LoadKitchen(scene, "Restaurant19", {.isTut = true});
        // A share of 0.4 of 30 seconds is 12, which the patience check below looks for.
        Customers().PlaceTutorialCustomer(1, {JUICE}, 0.4f).GetObject().SetActive(true);
    });
    engine::GetScenes().Load("Lesson");
    Inbox started(CookingMessageType::OnGameStart);
    Play("wait 1\nexpect patience 11.5 12\nwait 2.5");
    EXPECT_FALSE(core::UIController::Instance().CanBack);
    EXPECT_TRUE(started.messages.empty());
    Play("wait 2.5\nexpect seated 1");
    EXPECT_FALSE(core::UIController::Instance().CanBack);
    EXPECT_EQ(started.messages.size(), 1);
    // The announcement and the loop are separate: the message has gone out, yet no wave runs until
    // the manual start, which must not announce the game a second time.
    EXPECT_FALSE(Game().HasLoopStarted());

    Cook(JUICE).OnClick();
    Game().ManualStartGameLoop();
    EXPECT_TRUE(core::UIController::Instance().CanBack);
    driver.Wait(15);
    EXPECT_EQ(started.messages.size(), 1);
    Play("expect seated 2");  // the script's customer stands in for the wave's last
}

}  // namespace
}  // namespace level
