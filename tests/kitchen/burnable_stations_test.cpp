/*
 * Checks stations whose finished food burns if it is left, from filling through cooking, waiting,
 * danger and burning to serving or throwing away. A table holds each type's countdowns, clips and
 * alarm height, and a common loop opens and fills each station before the test's check takes over.
 * The fixture remembers the current station's family and dish, which decide how it is filled and
 * where its food goes. The later tests use the plain kitchen fixture for behaviour that belongs to
 * a few types, such as locks over unowned slots, pies, twin cookers and the pizza line from base
 * to oven.
 */
#include "kitchen/kitchen_test.h"
#include "kitchen/stations/dish_ovens.h"
#include "kitchen/stations/pizza_assembly.h"

namespace kitchen {
namespace {

using enum MachineStates;
using core::CookingMessageType;
using testing::ElementsAre;
using Face = MachineClockController::Face;
namespace ItemType = core::ItemType;

// The rows are read by position: the tier -1, 0 or 1 plus one picks the countdown, so a USUAL
// station has 23 s at tier -1, 15 s at tier 0 and 12 s at tier 1.
struct Burnable {
    std::string_view type;
    std::array<double, 3> burnSeconds;      ///< for the easy, normal and hard tier
    std::array<std::string_view, 3> clips;  ///< cooking, done, burned
    float alarmHeight;                      ///< above the station, on a no-burn level
};

// LENIENT gives the hard tier the same 23 s as the easy one, and FIXED ignores the tier. This
// concerns burning alone; the cooking time is scaled by the tier for all the rows.
constexpr std::array<double, 3> USUAL{23, 15, 12}, LENIENT{23, 15, 23}, FIXED{15, 15, 15};
constexpr std::array<std::string_view, 3> LV{"lv1", "lv2", "lv3"};

// Empty clips mean that the food must report no clip at all. Where two neighbouring clips are the
// same, as for PizzaMachineController, the clip cannot tell cooking from done and the state has
// to.
constexpr Burnable BURNABLES[]{
    {"BreadMachine", USUAL, LV, 100},
    {"CakeMachine", USUAL, LV, 100},
    {"WaffleMachine", USUAL, {"idle", "lv2", "lv3"}, 100},
    {"LobsterMachine", LENIENT, LV, 100},
    {"WhippedCreamMachine", USUAL, LV, 100},
    {"CroissantMachine", LENIENT, LV, 100},
    {"StewchickenMachine", USUAL, {"lv2", "lv3", "lv4"}, 100},
    {"CrabMachineLevelController", FIXED, LV, 0},
    {"ApplePieMachineController", USUAL, {}, 0},
    {"GrillPorkMachine", USUAL, LV, 0},
    {"SausageMachine", USUAL, LV, 0},
    {"SausageMachineLevel", USUAL, LV, 0},
    {"ServePlatePizzaController", USUAL, LV, 0},
    {"HauChickenMachineController", FIXED, {"doing", "lv1", "lv2"}, 0},
    {"PizzaMachineController", USUAL, {"lv1", "lv1", "lv2"}, 0},
    {"PizzaMachine", USUAL, LV, 100},
};

/// Runs each check on every burnable class.
class BurnableStation : public KitchenTest {
protected:
    // Family and dish are set before Fill, which needs the family to choose what to tap. Messages
    // heard from the previous station are dropped before the new one opens, so a check can count
    // its own from zero.
    void ForEach(const std::function<void(const Burnable&)>& check) {
        for (const Burnable& station : BURNABLES) {
            SCOPED_TRACE(station.type);
            family = FindStationClass(station.type)->family;
            dish = DishOf(station.type);
            heard.clear();
            Open(station.type);
            Fill();
            check(station);
        }
    }

    // A pizza oven is fed from the plate on which the pizza is assembled, the other families from
    // the holder.
    void Fill() { driver.Tap(family == Family::PizzaOven ? "food_plate_1" : "food_holder"); }

    /// Has the finished food taken, by a plate or a customer, and says whether it arrived.
    bool HandOn() {
        // Cookers and add-ons put their food on a plate, so no customer is seated for them. An
        // add-on's plate must end up with the combined dish NUTS + BASE.
        const bool goesOnPlate = family == Family::Cooker || family == Family::AddOn;
        if (!goesOnPlate) Seat({dish});
        Touch("food_1");
        // Compares the whole list, so a second or a wrong dish fails too. The tally begins empty
        // with each station opened.
        if (!goesOnPlate) return Tally().servedFoods == std::vector{dish};
        return family == Family::AddOn ? DishOn("bun_plate_1") == NUTS + BASE : DishOn("food_plate_1") == BASE;
    }

    // Describe the station that ForEach has open; Fill, HandOn and the checks read them.
    Family family{};
    int dish = 0;
};

// The measurements follow one another without a gap, each starting where the one before stopped:
// cooking, then the calm part of the countdown, then the danger.
TEST_F(BurnableStation, CooksWaitsAndBurnsByTheTier) {
    Listen(CookingMessageType::OnFoodBurned);
    for (const int tier : {0, 1, -1}) {
        SetTier(tier);
        ForEach([&](const Burnable& station) {
            // A station at work must turn down a second fill, and the times measured below show
            // that the attempt did not disturb the first.
            EXPECT_FALSE(Part().FillIngredent());
            EXPECT_EQ(Clip(), station.clips[0]);
            EXPECT_NEAR(SecondsUntil(Completed), WORK * (tier == 0 ? 1 : tier == 1 ? 1.15 : 0.7), TICK);
            EXPECT_EQ(Clip(), station.clips[1]);

            const double burnSeconds = station.burnSeconds[tier + 1];
            // The danger face comes at three quarters of the countdown. With 15 s that is after
            // 11.25 s, and the food burns 3.75 s later; with 12 s it is 9 s and 3 s.
            EXPECT_NEAR(SecondsUntil([] { return ClockFace() == Face::DANGER; }), burnSeconds * 0.75, TICK);
            EXPECT_NEAR(SecondsUntil(Burned), burnSeconds * 0.25, TICK);
            EXPECT_EQ(Clip(), station.clips[2]);
            EXPECT_EQ(ClockFace(), Face::NONE);
            EXPECT_THAT(Tally().burnedFoods, ElementsAre(dish));
            // Stops here if the message is missing or doubled, since the next line reads the first
            // entry.
            ASSERT_EQ(heard.size(), 1u);
            EXPECT_EQ(heard[0].Publisher(2).Get(), &Part());
        });
    }
}

TEST_F(BurnableStation, HandsItsFoodOnAndCooksAgain) {
    ForEach([&](const Burnable&) {
        // A tap during cooking must not take the food or stop the work.
        Touch("food_1");
        EXPECT_EQ(Part().State(), Working);
        SecondsUntil(Completed);
        // HandOn also makes the tap, so the station must be back in Standby with its clock cleared
        // straight after it.
        EXPECT_TRUE(HandOn());
        EXPECT_EQ(Part().State(), Standby);
        EXPECT_EQ(ClockFace(), Face::NONE);
        Fill();
        EXPECT_EQ(Part().State(), Working);
    });
}

TEST_F(BurnableStation, OnlyADoubleTapThrowsBurnedFoodAway) {
    ForEach([&](const Burnable&) {
        SecondsUntil(Burned);
        Touch("food_1");
        // Gives the single tap time to show an effect and keeps it apart from the double tap that
        // follows.
        driver.Wait(0.6);
        EXPECT_EQ(Part().State(), Burned);
        DoubleTap("food_1");
        EXPECT_EQ(Part().State(), Standby);
        EXPECT_EQ(Tally().throwFoods.size(), 1u);

        // A tutorial throws without a tap, and must leave the station just as usable.
        Fill();
        SecondsUntil(Burned);
        // This throw comes after the tally was checked, so it does not upset the count of one. The
        // fill after it proves that the station was really emptied.
        Part().TossFood();
        Fill();
        EXPECT_EQ(Part().State(), Working);
    });
}

// A tap that finds no plate free, the hidden ones left aside, arms the double tap: a dish that burns just after it is
// thrown away by the next tap.
TEST_F(BurnableStation, ATapThatFindsNoPlateFreeArmsTheDoubleTap) {
    ForEach([&](const Burnable&) {
        if (family != Family::Cooker) return;
        // The hidden second plate must not count as free. With the first one occupied by hand, the
        // finished dish has nowhere to go.
        ASSERT_FALSE(IsShown("food_plate_2"));
        Part<DishPlate>("food_plate_1").StoreCookedFood(BASE);
        SecondsUntil(Completed);
        // Waits until less than 0.3 s of the countdown is left, so that the burn falls between two
        // taps close enough to make a pair. The first leaves the dish Completed, and the second
        // throws it away burned.
        driver.StepUntil([] { return Part().TimeRemain() < 0.3f; });
        Touch("food_1");
        EXPECT_EQ(Part().State(), Completed);
        SecondsUntil(Burned);
        Touch("food_1");
        EXPECT_EQ(Part().State(), Standby);
        EXPECT_EQ(Tally().throwFoods.size(), 1u);
    });
}

TEST_F(BurnableStation, ASecondChanceSavesFoodThatBrokeANoBurnLevel) {
    // Chosen before the loop, because the level is opened inside it.
    levelId = NO_BURNING;
    // Listening for the burn message too makes the count of one meaningful: on this level the
    // violation must come instead of it, not along with it.
    Listen(CookingMessageType::OnFoodBurned);
    Listen(CookingMessageType::OnConditionViolate);
    ForEach([&](const Burnable& station) {
        // The countdown's length is the one that the tier gave when the dish was done.
        SetTier(1);
        SecondsUntil(Completed);
        // The tier changes after the dish is done. A USUAL station must therefore get its 12 s
        // back after the second chance, not the 23 s of the tier now in force.
        SetTier(-1);
        SecondsUntil(Burned);
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_EQ(heard[0].type, CookingMessageType::OnConditionViolate);
        // The alarm is placed above the station by its own height: a bread machine at y = -150
        // with 100 reports y = -50, and a crab machine with 0 reports -150.
        EXPECT_EQ(heard[0].Position(1), (engine::Vec2{-400, -150 + station.alarmHeight}));

        level::GameController::Instance().OnClickSecondChance();
        EXPECT_EQ(Part().State(), Completed);
        // The countdown starts again at full length, with nothing taken off for the time before
        // the burn.
        EXPECT_EQ(Part().TimeRemain(), station.burnSeconds[2]);
        EXPECT_EQ(Clip(), station.clips[1]);
        EXPECT_TRUE(HandOn());
    });
}

TEST_F(BurnableStation, BoostersCookAtOnceAndNeverBurn) {
    Choose(ItemType::Instant_Cook);
    Choose(ItemType::Anti_OverCook);
    ForEach([&](const Burnable&) {
        EXPECT_LT(SecondsUntil(Completed), 0.1);
        // Longer than the longest countdown in the table, 23 s, so food without protection would
        // have burned by now.
        driver.Wait(25);
        EXPECT_EQ(ClockFace(), Face::NONE);
        // The effect marks protected food that is waiting, and must go out as soon as the food is
        // handed on.
        EXPECT_TRUE(Part().View().antiOverCookEffect->IsActive());
        EXPECT_TRUE(HandOn());
        EXPECT_FALSE(Part().View().antiOverCookEffect->IsActive());
    });
}

// Of the cookers that plate one dish, only the crab's goes on moving once it has stopped.
TEST_F(BurnableStation, StopsWhenTheLevelEnds) {
    ForEach([&](const Burnable& station) {
        // The station is already cooking at this point. It has to stay in Working for good,
        // neither finishing nor falling back to Standby.
        EndLevel();
        driver.Wait(WORK + 1);
        EXPECT_EQ(Part().State(), Working);
        if (family != Family::Cooker || station.type == "ApplePieMachineController") return;
        // Reads the playback speed of the dish itself: 0 means that its animation is frozen, and
        // the crab keeps 1.
        const float speed = Part().View().foods.front()->GetObject().Get<engine::Rig>()->speed;
        EXPECT_EQ(speed, station.type == "CrabMachineLevelController" ? 1 : 0);
    });
}

// Whether the customer is already waiting when the dish is done, or comes while it waits.
TEST_F(KitchenTest, OvensServeTheirOwnDishWithAutoServe) {
    Choose(ItemType::AutoServe);
    // The event oven hands its dish over without a sound of its own; each oven rests once its dish has gone.
    for (const auto& [type, serveSounds] :
         {std::pair("HauChickenMachineController", 1u), {"PizzaMachineController", 1u}, {"PizzaMachine", 0u}}) {
        // An early customer takes the dish at the moment it is done, so the station goes to
        // Standby after WORK. A late one finds it Completed and must be served within two frames,
        // without a tap.
        for (const bool isLate : {false, true}) {
            SCOPED_TRACE(fmt::format("{}, {} customer", type, isLate ? "a late" : "a waiting"));
            const std::size_t before = driver.sound.effects.count("serve");
            Open(type);
            if (!isLate) Seat({DishOf(type)});
            // The dish tells which control starts the type: the oven whose dish is PIZZA takes it
            // from the plate, the other two from a holder.
            driver.Tap(DishOf(type) == PIZZA ? "food_plate_1" : "food_holder");
            if (isLate) {
                SecondsUntil(Completed);
                driver.Wait(1);
                Seat({DishOf(type)});
                driver.Step(2);
                EXPECT_EQ(Part().State(), Standby);
            } else {
                EXPECT_NEAR(SecondsUntil(Standby), WORK, TICK);
            }
            EXPECT_THAT(Tally().servedFoods, ElementsAre(DishOf(type)));
            EXPECT_EQ(driver.sound.effects.count("serve") - before, serveSounds);
            EXPECT_EQ(Part().View().foods.front()->CurrentAnim(), "idle");
        }
    }
}

// A station is drawn by its machine's level; its food by the food's own level, as the same dish is drawn on a plate
// and in an order.
TEST_F(KitchenTest, AStationFollowsItsMachinesLevelAndItsFoodTheFoodsOwn) {
    // Raises the machines and leaves the food at level 1, so a skin taken from the wrong one of
    // the two shows up as 3 instead of 1.
    Upgrade(3);
    for (const std::string_view type :
         {"CakeMachine", "GreenTeaMachine", "CheeseMachineController", "OvenMachineController"}) {
        SCOPED_TRACE(type);
        Open(type);
        const engine::Object& body = Part().View().body->GetObject();
        EXPECT_EQ(body.FindChild("shell")->Get<engine::Rig>()->Skin(), "3");
        EXPECT_EQ(Part().View().foods.front()->GetObject().Get<engine::Rig>()->Skin(), "1");
        Part<DishPlate>("food_plate_1").StoreCookedFood(BASE);
        // An empty plate gives an empty name, which fails the match instead of reading a dish that
        // is not there.
        EXPECT_THAT(
            DishOn("food_plate_1")
                ? level::ObjectOf(*Part<DishPlate>("food_plate_1").ActiveFood()).GetInChildren<engine::Image>()->picture
                : "",
            testing::EndsWith("_1"));
    }
}

TEST_F(KitchenTest, AGrillCoversTheSlotsThatThePlayerDoesNotOwn) {
    // A grill at level 1 leaves slots 2 and 3 covered, and at level 2 only slot 3. A locked
    // machine has all three covered even at level 3, since the upgrade does not unlock it.
    for (const auto& [id, level, covered] :
         {std::tuple(STATION, 1, std::vector{2, 3}), {STATION, 2, {3}}, {LOCKED, 3, {1, 2, 3}}}) {
        Upgrade(level);
        OpenLines(Line("BunMachine", R"("name": "bun", "id": 110, "foodId": 16002, "at": [[300, -150]])") + "," +
                      Line("GrillPorkMachine",
                           fmt::format(R"("onto": ["bun"], "id": {}, "extras": ["GrillMachineController"])", id)),
                  R"("dishes": [["bun", "food"]])");
        std::vector<int> shown;
        for (const engine::Object* lock : Part().GetObject().Parent()->Children()) {
            if (lock->name != "lock" || !lock->IsActiveSelf()) continue;
            for (const int slot : {1, 2, 3}) {
                // A lock carries no slot number, so it is matched to the station standing at
                // exactly the same place. The numbers come in the order of the children, and the
                // expected list must agree with that order.
                if (lock->WorldPosition() == Part(fmt::format("food_{}", slot)).GetObject().WorldPosition())
                    shown.push_back(slot);
            }
        }
        EXPECT_EQ(shown, covered) << "level " << level << ", machine " << id;
    }
}

TEST_F(KitchenTest, SashimiWaitsForEverForAFreePlate) {
    Open("SashimiMachineController");
    // The first round fills the one plate that is owned. The second leaves its dish on the
    // station, where 30 s must pass without a clock or a burn.
    for (int round = 0; round < 2; ++round) {
        driver.Tap("food_holder");
        SecondsUntil(Completed);
        driver.Tap("food_1");
    }
    driver.Wait(30);
    // Asking for a return to work must change nothing for a dish that has not burned.
    Part().BackToWorkingStatus();
    EXPECT_EQ(Part().State(), Completed);
    EXPECT_EQ(ClockFace(), Face::NONE);
    EXPECT_EQ(DishOn("food_plate_2"), 0) << "a plate that is not bought takes nothing";
}

TEST_F(KitchenTest, PieOvensDimTheirLocksUntilTheLastToStartIsDone) {
    Upgrade(2);
    Open("ApplePieMachineController");
    const engine::Object& row = *Part().GetObject().Parent();
    const auto lock =
        std::ranges::find_if(row.Children(), [](auto* each) { return each->name == "lock" && each->IsActive(); });
    // The iterator is dereferenced below, so a missing lock has to end the test here.
    ASSERT_NE(lock, row.Children().end());
    EXPECT_EQ((*lock)->WorldPosition(), Part("food_3").GetObject().WorldPosition());

    driver.Tap("food_holder");
    // Sets the second oven one second behind the first. When the first is done the other is still
    // cooking, so the lock stays dimmed at 0.25; 1.1 s later both are done and it is opaque again.
    driver.Wait(1);
    driver.Tap("food_holder");
    SecondsUntil(Completed);
    EXPECT_EQ((*lock)->alpha, 0.25f);
    driver.Wait(1.1);
    EXPECT_EQ((*lock)->alpha, 1);
}

// The waffle iron closes on its batter and springs open when it is done; the stew pot simmers and then settles.
TEST_F(KitchenTest, TheWaffleIronAndTheStewPotMoveTheirBodiesWithTheDish) {
    const auto body = [] { return Part().View().body->CurrentAnim(); };
    const struct {
        std::string_view type;
        std::array<std::string_view, 3> clips;  ///< cooking, done, half a second later
    } cases[]{{"WaffleMachine", {"off", "on", "on"}}, {"StewchickenMachine", {"lv1", "lv2", "idle_2"}}};
    for (const auto& [type, clips] : cases) {
        SCOPED_TRACE(type);
        Open(type);
        driver.Tap("food_holder");
        EXPECT_EQ(body(), clips[0]);
        SecondsUntil(Completed);
        EXPECT_EQ(body(), clips[1]);
        // Just over half a second lets the pot pass from its closing clip into idle_2, while the
        // iron must still show the clip it opened with.
        driver.Wait(0.55);
        EXPECT_EQ(body(), clips[2]);
    }
}

TEST_F(KitchenTest, TwinCookersAnimateOnlyTheDishInside) {
    Upgrade(2);
    Open("HauChickenMachineController");
    const std::size_t picks = driver.sound.effects.count("pick");
    // Two slots are owned, so the chicken takes the first, the other dish the second, and the
    // third tap finds only the locked slot.
    for (const char* holder : {"chicken_holder", "food_holder", "food_holder"}) driver.Tap(holder);
    EXPECT_EQ(driver.sound.effects.count("pick") - picks, 3u) << "the third, which finds no free slot, sounds too";
    EXPECT_EQ(Part<DishOven>("food_1").ActiveFood()->FoodId(), CHICKEN);
    // Each slot keeps both dishes in its view. With chicken inside, the first dish must play
    // nothing and the last one the cooking clip.
    EXPECT_EQ(Clip(), "");
    EXPECT_EQ(Part().View().foods.back()->CurrentAnim(), "doing");
    EXPECT_EQ(Part<DishOven>("food_2").ActiveFood()->FoodId(), HAU);
    EXPECT_EQ(Part("food_3").State(), Standby) << "it is locked";
}

TEST_F(KitchenTest, APizzaIsRawThenBakedThenBurnedAndRawAgainFromThePool) {
    OpenLines(Line("PizzaMachineController"), R"("dishes": [["food", "olive"]],
        "toppings": [{"name": "olive", "id": 17001, "at": [300, -450], "onto": ["food"]}])");
    const auto topping = [](const level::Food* pizza) { return pizza->GetObject().Child(1)->Get<engine::Image>(); };
    // Waits for a fresh base and taps the topping twice; the second tap must leave the dish at
    // PIZZA + OLIVE.
    const auto assemble = [&] {
        SecondsUntil([] { return DishOn("food_plate_1") == PIZZA; });
        driver.Tap("olive_holder");
        driver.Tap("olive_holder");
        EXPECT_EQ(DishOn("food_plate_1"), PIZZA + OLIVE);
    };
    assemble();
    Part<PizzaPlateController>("food_plate_1").PizzaTut();
    Touch("food_plate_1");  // still tappable, though empty
    // Kept for the rest of the test, to prove at the end that the same object has come back from
    // the pool.
    const engine::Image* olives = topping(Part<DishOven>().ActiveFood());
    EXPECT_EQ(olives->picture, "test/olive_raw_1");

    assemble();
    Touch("food_plate_1");
    EXPECT_EQ(DishOn("food_plate_1"), PIZZA + OLIVE) << "the only oven is busy";
    SecondsUntil(Completed);
    EXPECT_EQ(olives->picture, "test/olive_1");
    SecondsUntil(Burned);
    EXPECT_NE(olives->tint, engine::WHITE);
    // Throwing the burned pizza away frees the oven, and the next touch sends in the one that was
    // waiting on the plate.
    DoubleTap("food_1");
    Touch("food_plate_1");
    // The checks on picture and tint mean something only if this is the reused object: they show
    // that the baked picture and the burned colour were reset.
    ASSERT_EQ(topping(Part<DishOven>().ActiveFood()), olives);
    EXPECT_EQ(olives->picture, "test/olive_raw_1");
    EXPECT_EQ(olives->tint, engine::WHITE);
}

TEST_F(KitchenTest, APizzaToppingInAnEventKitchenIsUnlockedByTheMainRestaurant) {
    // The event store knows nothing of this kitchen, and the parts that ask it say so.
    driver.AllowError("This store has no restaurant");
    driver.AllowError("The restaurant has no machine or ingredient");
    OpenLines(Line("PizzaMachineController"), R"("dishes": [["food", "olive"]], "isEvent": true,
        "toppings": [{"name": "olive", "id": 17001, "at": [300, -450], "onto": ["food"]}])");
    EXPECT_TRUE(Part<IngredientTray>("olive_holder").IsIngredientUnlocked());
}

TEST_F(KitchenTest, APizzaToppedInItsOvenIsServedAsTheNewDishAndAPlatedOneCanBeThrown) {
    OpenLines(Line("PizzaMachineController"), R"("dishes": [["food", "olive"]],
        "toppings": [{"name": "olive", "id": 17001, "at": [300, -450], "onto": ["food"]}])");
    Choose(ItemType::AutoServe);
    // The order is for the topped pizza, so the plain one must not satisfy it. It is served only
    // because the oven's dish changes from PIZZA to PIZZA + OLIVE while it bakes.
    Seat({PIZZA + OLIVE});
    EXPECT_FALSE(Part<DishOven>().AddIngredient(OLIVE)) << "it is empty";
    driver.Tap("food_plate_1");
    EXPECT_TRUE(Part<DishOven>().AddIngredient(OLIVE));
    SecondsUntil(Standby);
    EXPECT_THAT(Tally().servedFoods, ElementsAre(PIZZA + OLIVE));

    // By now a new base lies on the plate, so the throw has something to remove and adds one entry
    // to the tally.
    Part("food_plate_1").TossFood();
    EXPECT_EQ(DishOn("food_plate_1"), 0);
    EXPECT_EQ(Tally().throwFoods.size(), 1u);
}

// The pizza plates and the ovens' shutters stand by for good, so a second chance passes them by (the pizza row of
// `ASecondChanceSavesFoodThatBrokeANoBurnLevel`) and no holder feeds a shutter: what they were never made to do is not
// implemented.
TEST_F(KitchenTest, ThePizzaLinesPlatesAndOvenShuttersCookNothing) {
    OpenLines(Line("PizzaMachineController"));
    Machine& plate = Part("food_plate_1");
    // A plate answers a fill or a serving with a plain refusal, whereas a shutter throws for each
    // of the four calls. Code that goes through the machines in a general way must keep the two
    // apart.
    EXPECT_FALSE(plate.FillIngredent());
    EXPECT_FALSE(plate.ServeFood());
    EXPECT_THROW(plate.BackToWorkingStatus(), std::logic_error);

    Machine& shutter = Part<PizzaMachineBase>("base");
    EXPECT_THROW(shutter.FillIngredent(), std::logic_error);
    EXPECT_THROW(shutter.ServeFood(), std::logic_error);
    EXPECT_THROW(shutter.TossFood(), std::logic_error);
    EXPECT_THROW(shutter.BackToWorkingStatus(), std::logic_error);
    // The failed calls must leave no trace: a shutter that changed its state before throwing would
    // be caught here.
    EXPECT_EQ(shutter.State(), Standby);
}

}  // namespace
}  // namespace kitchen
