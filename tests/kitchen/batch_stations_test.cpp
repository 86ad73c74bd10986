/*
 * Drives stations that fill plates, cups or glasses in batches through a stepped game, and checks
 * their timing, serving, sounds and response to upgrades and boosters. A table describes the types
 * that share one cycle, and a common loop opens each of them afresh, starts it if it needs a tap,
 * and passes it to the test's own check. Results are read from the station's state and remaining
 * time, the dishes on its plates and the level's tally. Upgrades and boosters outlast the opening
 * of a station, so one setting serves a whole loop. Helpers that measure seconds also move the
 * game forward, so the order of calls in a check matters.
 */
#include "core/data/event_data_controller.h"
#include "kitchen/kitchen_test.h"
#include "kitchen/stations/drink_stations.h"

namespace kitchen {
namespace {

using enum MachineStates;
using testing::ElementsAre;
namespace ItemType = core::ItemType;

struct Batch {
    std::string_view type;
    std::string_view starter;  ///< what is tapped to start it; empty when it starts by itself
    std::string_view workingClip;
    // Seconds from the moment the station leaves Working until its first plate holds the dish. It
    // is measured after the work time, not as part of it.
    double hold;
    // Whether a tap on the station's body serves a filled plate and restarts the batch. Where it
    // is false, such a tap leaves the running batch as it was.
    bool servesOnTap;
};

// Used both as a hold, for stations that fill their plates one frame after the work ends, and as a
// unit of tolerance: 1.1 frames lets a measured hold be a single frame out in either direction.
constexpr double FRAME = playtest::Driver::FRAME;

// A row added here goes through every test that calls ForEach, so all its columns must hold at
// upgrade levels 1 to 3, with boosters, and while locked.
constexpr Batch BATCHES[]{
    {"GreenTeaMachine", "", "lv1", 0.1, true},
    {"JuiceMachineController", "", "on", 0.1, true},
    {"SodaMachineController", "", "doing", 0.1, true},
    {"PizzaCocktailMachineController", "", "doing", 0.1, true},
    {"KachangMachine", "", "lv1", 0.1, false},
    {"SoupMachine", "", "lv1", 0.1, false},
    {"CheeseMachineController", "food_holder", "doing", 0.1, true},
    {"TakoyakiMachineController", "food_holder", "lv1", FRAME, false},
    {"MisoMachineController", "food_holder", "lv1", FRAME, false},
    {"OvenMachineController", "food_1", "doing", 0, false},
    {"CurryMachine", "food_1", "lv1", 0.1, false},
    {"FrenchFriedMachine", "food_1", "lv2", 0, false},
    {"IceCreamMachine", "food_1", "lv1", 0.1, false},
};

class BatchStation : public KitchenTest {
protected:
    // The state is checked one frame after opening and before Start, which tells stations that
    // begin alone from those that wait for a tap. This check also runs for locked stations, so a
    // locked one that starts by itself must still report Working. The extra settings in `more` go
    // to Open unchanged.
    void ForEach(const std::function<void(const Batch&)>& check, std::string_view more = {}) {
        for (const Batch& station : BATCHES) {
            SCOPED_TRACE(station.type);
            Open(station.type, more);
            driver.Step();
            EXPECT_EQ(Part().State(), station.starter.empty() ? Working : Standby);
            Start(station);
            check(station);
        }
    }

    // Does nothing for a station that starts by itself, so a check can call it again after a
    // serving without knowing which kind it has.
    void Start(const Batch& station) {
        if (!station.starter.empty()) Touch(station.starter);
    }

    // Reads the three plates in order, with 0 for an empty one. Plates that the upgrade level does
    // not grant also read 0, so the list has three entries at each level.
    static std::vector<int> Dishes() {
        return {DishOn("food_plate_1"), DishOn("food_plate_2"), DishOn("food_plate_3")};
    }
    // Counts from the moment of the call, not from the start of the batch. Several tests ignore
    // the result and call it just to let the batch finish.
    double SecondsUntilFilled(std::string_view plate = "food_plate_1") {
        return SecondsUntil([plate] { return DishOn(plate) == BASE; });
    }
};

// Level 1 must give {BASE, 0, 0}, level 2 {BASE, BASE, 0} and level 3 {BASE, BASE, BASE}.
TEST_F(BatchStation, FillsEveryPlateThatItOwnsAtEachUpgradeLevel) {
    for (const int level : {1, 2, 3}) {
        Upgrade(level);
        ForEach([&](const Batch& station) {
            EXPECT_EQ(Clip(), station.workingClip);
            // These two measurements depend on their order. The first runs the game to the end of
            // the work, so the second starts there and yields the hold alone; swapped, the second
            // would have nothing left to time.
            EXPECT_NEAR(SecondsUntil([] { return Part().State() != Working; }), WORK, TICK);
            EXPECT_NEAR(SecondsUntilFilled(), station.hold, FRAME * 1.1);
            EXPECT_THAT(Dishes(), ElementsAre(BASE, level > 1 ? BASE : 0, level > 2 ? BASE : 0));
            // With its plates full the station must rest. A second is enough for one that starts
            // by itself to have begun again wrongly.
            driver.Wait(1);
            EXPECT_EQ(Part().State(), Standby);

            // Throwing one dish away frees a plate. That alone sets off a new batch at a station
            // that starts by itself, while one with a starter stays in Standby until it is tapped.
            DoubleTap("food_plate_1");
            driver.Step(2);
            EXPECT_EQ(Part().State(), station.starter.empty() ? Working : Standby);
        });
    }
}

// Two dishes are ready and two are wanted. The first is served from its plate by hand, which
// leaves one for the tap on the station.
TEST_F(BatchStation, ServingByATapOnTheStationRestartsTheBatch) {
    Upgrade(2);
    ForEach([&](const Batch& station) {
        SecondsUntilFilled();
        Seat({BASE, BASE});
        driver.Tap("food_plate_1");
        Start(station);
        // The two seconds separate the outcomes: a station that serves on a tap has its timer back
        // at WORK, while the others show WORK - 2 and still just one dish served.
        driver.Wait(2);
        Touch("food_1");
        EXPECT_EQ(Tally().servedFoods.size(), station.servesOnTap ? 2u : 1u);
        EXPECT_NEAR(Part().TimeRemain(), station.servesOnTap ? WORK : WORK - 2, 0.1);
    });
}

// The two types differ only in the timer. Both refuse the fill and stay in Working, but two
// seconds into the batch the pizza cocktail goes back to the full WORK, whereas green tea keeps
// WORK - 2.
TEST_F(BatchStation, ATapThatNobodyAnswersLeavesTheBatchAloneButARefusedFillRestartsAPizzaCocktail) {
    for (const auto& [type, restarts] :
         {std::pair("GreenTeaMachine", false), {"PizzaCocktailMachineController", true}}) {
        SCOPED_TRACE(type);
        Open(type);
        driver.Step();
        driver.Wait(2);
        Touch("food_1");
        EXPECT_NEAR(Part().TimeRemain(), WORK - 2, 0.1) << "nobody wants the dish";
        EXPECT_FALSE(Part().FillIngredent());
        EXPECT_EQ(Part().State(), Working);
        EXPECT_NEAR(Part().TimeRemain(), restarts ? WORK : WORK - 2, 0.1);
    }
}

// The 0.2 s limit leaves room for the 0.1 s hold, which the instant-cook booster does not have to
// remove. The three orders must then be met within two frames and without a tap.
TEST_F(BatchStation, BoostersServeAWholeOrderAtOnce) {
    Upgrade(3);
    Choose(ItemType::Instant_Cook);
    Choose(ItemType::AutoServe);
    ForEach([&](const Batch&) {
        EXPECT_LT(SecondsUntilFilled(), 0.2);
        Seat({BASE, BASE, BASE});
        driver.Step(2);
        EXPECT_EQ(Tally().servedFoods.size(), 3u);
    });
}

TEST_F(BatchStation, MakesNothingWhileLockedOrAfterTheLevelEnds) {
    // Waits a second beyond the work time, longer than the longest hold in the table, so a batch
    // that was going to arrive would be on the plates by then.
    const auto expectNothing = [&](const Batch&) {
        driver.Wait(WORK + 1);
        EXPECT_THAT(Dishes(), ElementsAre(0, 0, 0));
    };
    // The id makes the station a locked one. The second loop instead ends the level after Start,
    // so there a batch already under way must fail to deliver.
    ForEach(expectNothing, R"("id": 190)");
    ForEach([&](const Batch& station) {
        EndLevel();
        expectNothing(station);
    });
}

// Working is no promise of a dish here. Both stations enter that state and are still in it a
// second after the batch should have ended, the curry one even showing its idle clip.
TEST_F(BatchStation, SomeTakeAStartThatTheyNeverFinish) {
    Open("CurryMachine");
    EndLevel();
    driver.Step();
    Touch("food_1");
    EXPECT_EQ(Part().State(), Working) << "its tap asks nothing of the level";
    driver.Wait(WORK + 1);
    EXPECT_EQ(Part().State(), Working);
    EXPECT_EQ(Clip(), "idle");

    Open("CheeseMachineController", R"("id": 190)");
    driver.Tap("food_holder");
    driver.Wait(WORK + 1);
    EXPECT_EQ(Part().State(), Working) << "a locked cheese station takes the holder's fill and never cooks it";
    // The unfinished fill still occupies the station, so a further one is refused.
    EXPECT_FALSE(Part().FillIngredent());
}

// The window runs from half a second before the end of the work to half a second after it, which
// takes in both the end and the fill on the next frame. Sounds pile up over the loop, hence the
// difference between two counts.
TEST_F(BatchStation, ThoseThatFillTheirPlatesOnTheNextFrameRingTwice) {
    for (const auto& [type, rings] : {std::pair("TakoyakiMachineController", 2),
                                      {"MisoMachineController", 2},
                                      {"YakitoriMachineController", 1},
                                      {"CheeseMachineController", 1}}) {
        Open(type);
        driver.Tap("food_holder");
        driver.Wait(WORK - 0.5);
        const std::size_t before = driver.sound.effects.count("ding");
        driver.Wait(1);
        EXPECT_EQ(driver.sound.effects.count("ding") - before, std::size_t(rings)) << type;
    }
}

// The station is locked, yet its first batch still brings up the booster's effect object. Its
// style sound must stay absent.
TEST_F(BatchStation, ALockedOneRunsItsFirstBatchUnheardButBoosted) {
    Choose(ItemType::Instant_Cook);
    Open("JuiceMachineController", R"("id": 190, "style": "pour")");
    driver.Wait(0.1);
    EXPECT_THAT(driver.sound.effects, testing::Not(testing::Contains("pour")));
    EXPECT_NE(engine::FindObject("instant_cook"), nullptr);
}

TEST_F(BatchStation, APlateEmptiedByAutoServeLetsTapsThroughToTheStationBehindIt) {
    Choose(ItemType::AutoServe);
    // The one plate lies exactly on the station, so both compete for the same tap. If the emptied
    // plate kept the tap to itself, the second round would start no batch and the count would stay
    // at 1.
    Open("OvenMachineController", R"("plates": {"at": [[-400, -150]]})");
    Seat({BASE, BASE});
    for (const std::size_t served : {1, 2}) {
        Touch("food_1");
        driver.Wait(WORK + TICK);
        EXPECT_EQ(Tally().servedFoods.size(), served);
    }
}

/// Cups standing along the lower edge of their station, as in the shipped kitchens.
constexpr std::string_view CUPS_ON_THE_STATION =
    R"("size": [350, 245], "plates": {"id": 105, "at": [[-510, -230], [-400, -230], [-290, -230]], "size": [107, 124]})";

// An empty cup behaves differently by how it was emptied: if the station served it, the cup
// swallows the tap; if a tap on the cup served it or threw its dish away, the tap passes on to the
// station. The remaining time shows which happened, since a station that serves restarts its
// timer.
TEST_F(BatchStation, ATapOnACupThatTheStationServedDoesNothingButOneOnACupServedByHandReachesTheStation) {
    Upgrade(3);
    for (const std::string_view type : {"GreenTeaMachine", "JuiceMachineController", "SodaMachineController",
                                        "PizzaCocktailMachineController", "CheeseMachineController"}) {
        SCOPED_TRACE(type);
        Open(type, CUPS_ON_THE_STATION);
        if (type == "CheeseMachineController") driver.Tap("food_holder");
        SecondsUntilFilled("food_plate_3");
        Seat({BASE, BASE, BASE});

        // The station serves the first cup and begins a new batch. A second later the tap on that
        // cup must be swallowed: one dish served, and WORK - 1 on the timer.
        Touch("food_1");
        driver.Wait(1);
        Touch("food_plate_1");
        EXPECT_EQ(Tally().servedFoods.size(), 1u);
        EXPECT_THAT(Dishes(), ElementsAre(0, BASE, BASE));
        EXPECT_NEAR(Part().TimeRemain(), WORK - 1, 0.1) << "the batch under way goes on";

        // The first tap serves the second cup by hand. The next goes through it, and the station
        // serves the third cup, which brings the tally from 1 to 3 and the timer back to WORK.
        Touch("food_plate_2");
        Touch("food_plate_2");
        EXPECT_EQ(Tally().servedFoods.size(), 3u) << "the second tap went through to the station";
        EXPECT_THAT(Dishes(), ElementsAre(0, 0, 0));
        EXPECT_NEAR(Part().TimeRemain(), WORK, 0.1);

        driver.Wait(1);
        // The station served this cup as well, so the tap stops here and the timer keeps its WORK
        // - 1.
        Touch("food_plate_3");
        EXPECT_NEAR(Part().TimeRemain(), WORK - 1, 0.1);

        // A cup thrown away by a double tap lets the next tap through too, and the station has nobody to serve.
        SecondsUntilFilled("food_plate_3");
        DoubleTap("food_plate_1");
        Touch("food_plate_1");
        EXPECT_THAT(Tally().throwFoods, ElementsAre(BASE));
        EXPECT_EQ(DishOn("food_plate_2"), BASE);
    }
}

TEST_F(BatchStation, ATapThroughACupThatServedItselfFindsNothingForTheStationToServe) {
    Upgrade(3);
    Choose(ItemType::AutoServe);
    Open("GreenTeaMachine", CUPS_ON_THE_STATION);
    SecondsUntilFilled("food_plate_3");
    // Four dishes are wanted but there are just three cups, so an order stays open. The station
    // therefore has somebody to serve, and only the lack of a dish keeps the later taps from
    // restarting it.
    Seat({BASE, BASE, BASE, BASE});
    driver.Step(2);
    EXPECT_EQ(Tally().servedFoods.size(), 3u);
    driver.Wait(1);
    for (const std::string_view cup : {"food_plate_1", "food_plate_3"}) Touch(cup);
    EXPECT_NEAR(Part().TimeRemain(), WORK - 1, 0.1) << "the batch under way goes on";
}

// Nobody is seated, so the plates are still full at the second tap. The fryer and the ice cream
// machine go to Working regardless; the oven and the curry pot stay in Standby.
TEST_F(BatchStation, OnlySomeTapsStartABatchForFullPlates) {
    for (const auto& [type, starts] : {std::pair("OvenMachineController", false),
                                       {"CurryMachine", false},
                                       {"FrenchFriedMachine", true},
                                       {"IceCreamMachine", true}}) {
        Open(type);
        Touch("food_1");
        SecondsUntilFilled();
        Touch("food_1");
        EXPECT_EQ(Part().State(), starts ? Working : Standby) << type;
    }
}

// All four types are opened with the same machine id, so a difference in the third plate comes
// from the type's own rule.
TEST_F(BatchStation, SomeShowPlatesByUpgradeLevelRatherThanCount) {
    for (const auto& [type, showsThree] : {std::pair("GreenTeaMachine", true),
                                           {"KouchaMachineController", true},
                                           {"MisoMachineController", false},
                                           {"CocktailMachineController", false}}) {
        Open(type, R"("id": 120)");
        EXPECT_EQ(IsShown("food_plate_3"), showsThree) << type;
    }
}

TEST_F(BatchStation, AYakitoriPlateTakesOneSkewerForEachLevel) {
    for (const int level : {1, 2, 3}) {
        Upgrade(level);
        Open("YakitoriMachineController");
        const auto& plate = Part<YakitoriServePlateController>("food_plate_1");
        driver.Tap("food_holder");
        // The customer is there before the skewers are done, but without the auto-serve booster
        // nothing leaves the plate until it is tapped. The full count can therefore be read first.
        Seat({BASE});
        SecondsUntil(Standby);
        EXPECT_EQ(plate.SkewerCount(), level);
        // Adds up the sideways offsets of the skewers' holders. A centred row cancels out, as two
        // at -d and +d do, whereas a row built from one side would leave a remainder.
        float lean = 0;
        for (const auto* skewer : plate.GetObject().GetAllInChildren<level::Food>()) {
            lean += skewer->GetObject().Parent()->position.x;
        }
        EXPECT_NEAR(lean, 0, 0.01) << "they are centred";
        driver.Tap("food_plate_1");
        EXPECT_EQ(plate.SkewerCount(), level - 1);
    }
    Open("YakitoriMachineController", R"("foodId": 16004)");
    EXPECT_FALSE(IsShown("food_plate_1")) << "its skewers are locked";
}

TEST_F(BatchStation, AnEventYakitoriPlateTakesAsManySkewersAsTheEventGrillIsUpgradedFor) {
    SetRemote("res_config_51", R"({"id": 51, "sceneName": "Restaurant51", "levelProgressLock": [30],
        "ingredients": [{"id": 16000, "level": 1, "unlock": 1, "golds": [5, 6, 7], "upgradePrices": [0, 10, 20]}],
        "machines": [{"id": 100, "unlock": 1, "machineCounts": [1, 2, 3], "workTimes": [6, 6, 6],
                      "upgradePrices": [0, 10, 20]}]})");
    auto& events = core::EventDataController::Instance();
    events.currentChapter = 51;
    // The main save is put at level 1 and the event save at level 3, so the two would give
    // different plates. Level 3 selects the last of the machine counts 1, 2, 3, hence three
    // skewers.
    Upgrade(1);
    driver.AllowError("Cant find this machine, init a new one");  // the event save has not met the grill yet
    events.SetMachineLevel(STATION, 3);
    OpenLines(Line("YakitoriMachineController"), R"("dishes": [["food"]], "isEvent": true)");
    const auto& plate = Part<YakitoriServePlateController>("food_plate_1");
    driver.Tap("food_holder");
    SecondsUntil(Standby);
    EXPECT_EQ(plate.SkewerCount(), 3) << "three grills cooked, as the event restaurant's own upgrade says";
}

TEST_F(BatchStation, PourersFillOneCupAfterAnotherAndGoBack) {
    Upgrade(3);
    for (const auto& [type, perCup] : {std::pair("KouchaMachineController", 2.1), {"CocktailMachineController", 2.2}}) {
        SCOPED_TRACE(type);
        Open(type);
        for (const char* cup : {"food_plate_1", "food_plate_2", "food_plate_3"}) {
            // One second into the pour the station must be near the cup being filled. That second
            // is added back below, so 2.1 s per cup means about 1.1 s more after the wait.
            driver.Wait(1);
            const engine::Vec2 cupAt = Part<engine::Component>(cup).GetObject().WorldPosition();
            EXPECT_LT(engine::Distance(Part().GetObject().WorldPosition(), cupAt), 50);
            EXPECT_NEAR(1 + SecondsUntilFilled(cup), perCup, TICK);
        }
        driver.Step(2);
        EXPECT_LT(engine::Distance(Part().View().look->WorldPosition(), {-400, -150}), 15);

        // A tap on the station serves from the first cup, and the pourer must return to that cup
        // alone and take the usual time over it.
        Seat({BASE});
        driver.Tap("food_1");
        EXPECT_THAT(Dishes(), ElementsAre(0, BASE, BASE));
        EXPECT_NEAR(SecondsUntilFilled(), perCup, TICK);
    }
}

// At level 2 a tap on the group reaches the first two stations only. Of three taps on finished
// stations two serve, and the third finds nothing although food_3 is ready.
TEST_F(BatchStation, AWaterGroupAsksAsManyStationsAsItsLevel) {
    core::Data().SetMachineLevel(TRIPLE, 2);
    Open("WaterMachine", R"("id": 120)");
    Seat({BASE, BASE, BASE});
    driver.Tap("food_group");
    EXPECT_EQ(Tally().servedFoods.size(), 0u) << "they are still pouring";
    SecondsUntil(Completed);
    for (int tap = 0; tap < 3; ++tap) driver.Tap("food_group");
    EXPECT_EQ(Tally().servedFoods.size(), 2u);
    EXPECT_EQ(Part("food_2").State(), Working);
    EXPECT_EQ(Part("food_3").State(), Completed);

    // Auto-serve, chosen in mid-level, is not bound by the group's limit: the third station now
    // meets the remaining order.
    Choose(ItemType::AutoServe);
    driver.Step(2);
    EXPECT_EQ(Tally().servedFoods.size(), 3u);
}

TEST_F(BatchStation, AnUnlockedWaterGroupStandsReadyEvenWithNoStationsToShow) {
    SetRemote("res_config_2", R"({"id": 2, "sceneName": "Restaurant16", "levelProgressLock": [30],
        "ingredients": [{"id": 16000, "level": 1, "unlock": 1, "golds": [5, 6, 7], "upgradePrices": [0, 10, 20]}],
        "machines": [{"id": 100, "unlock": 1, "machineCounts": [0, 0, 0], "workTimes": [6, 6, 6],
                      "upgradePrices": [0, 10, 20]}]})");
    Open("WaterMachine");
    EXPECT_FALSE(IsShown("food_1"));
    EXPECT_TRUE(driver.IsVisible("food_group")) << "its stand and tap area, those of level 1";
}

TEST_F(BatchStation, EachGlassOfWineServedRestartsTheRefill) {
    Upgrade(3);
    Open("WineMachine");
    const auto& wine = Part<WineMachine>();
    SecondsUntil([&] { return wine.GlassCount() == 3; });
    driver.Tap("food_1");
    EXPECT_EQ(wine.GlassCount(), 3) << "nobody wants one";
    Seat({BASE, BASE});
    driver.Tap("food_1");
    driver.Wait(2);
    driver.Tap("food_1");
    EXPECT_EQ(wine.GlassCount(), 1);
    // The timer runs from the latest serving, so the two seconds spent between the taps do not
    // shorten it. Both missing glasses are back after a single WORK.
    EXPECT_NEAR(SecondsUntil([&] { return wine.GlassCount() == 3; }), WORK, TICK);
}

TEST_F(BatchStation, OnlyAStationThatIsFilledOrTappedByHandSoundsItsCookingAsItStarts) {
    struct Start {
        std::string_view type;
        std::string_view starter;  ///< empty when it starts by itself
        bool sounds;
    };
    // A batch, a refill, a drink or a pourer's cup begins in silence; a holder that feeds a station plays its own
    // click, and only the stations that sizzle or bubble add their sound to it. A tap that starts a batch on its
    // station, or hands a pizza to its oven, is answered by the station's swell and the sight of it working.
    constexpr Start STARTS[]{
        {"BreadMachine", "food_holder", true},
        {"TakoyakiMachineController", "food_holder", true},
        {"PizzaMachine", "food_holder", true},
        {"OvenMachineController", "food_1", false},
        {"CurryMachine", "food_1", false},
        {"FrenchFriedMachine", "food_1", false},
        {"IceCreamMachine", "food_1", false},
        {"PizzaMachineController", "food_plate_1", false},
        {"ApplePieMachineController", "food_holder", false},
        {"HauChickenMachineController", "food_holder", false},
        {"CheeseMachineController", "food_holder", false},
        {"GreenTeaMachine", "", false},
        {"JuiceMachineController", "", false},
        {"SodaMachineController", "", false},
        {"PizzaCocktailMachineController", "", false},
        {"KachangMachine", "", false},
        {"SoupMachine", "", false},
        {"WaterMachine", "", false},
        {"WineMachine", "", false},
        {"KouchaMachineController", "", false},
        {"CocktailMachineController", "", false},
    };
    for (const Start& station : STARTS) {
        SCOPED_TRACE(station.type);
        // Counted before the station opens, so a sound made on opening or starting is included
        // while those of earlier rows are not.
        const std::size_t before = driver.sound.effects.count("chop");
        Open(station.type, R"("style": "chop")");
        driver.Step();
        // This oven is started by handing it the pizza on the plate, so there must be a base there
        // before the tap.
        if (station.type == "PizzaMachineController") driver.WaitUntil([] { return DishOn("food_plate_1"); }, "a base");
        if (!station.starter.empty()) Touch(station.starter);
        driver.Step(2);
        // Without this, a station that failed to start would pass as a silent one.
        ASSERT_EQ(Part().State(), Working);
        EXPECT_EQ(driver.sound.effects.count("chop") > before, station.sounds);
    }
}

}  // namespace
}  // namespace kitchen
