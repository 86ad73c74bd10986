/*
 * Checks what surrounds the cooking stations: toppings, ingredient holders, dispensers, plates and
 * bins. A test sets the upgrade level first and then opens a kitchen, because the number of slots
 * and plates in use follows from that level. It then taps parts by name or calls them directly,
 * lets game time pass, and reads the result from the plates, the tally or the messages heard. Many
 * waits are chosen to fall just before or after a timed change, so they depend on the timings of
 * the parts under test.
 */
#include "kitchen/kitchen_test.h"
#include "kitchen/stations/burnable_machine.h"
#include "kitchen/stations/dispensers.h"

namespace kitchen {
namespace {

using enum MachineStates;
using testing::ElementsAre;

// Nuts need jam on the dish first, and gold has the id of the ingredient that the fixture keeps
// locked. The text is passed as the `rest` of OpenLines, so it has to bring its own "dishes".
constexpr std::string_view TOPPINGS = R"(
    "toppings": [{"name": "jam", "id": 16001, "at": [200, -450], "onto": ["food"]},
                 {"name": "nuts", "id": 16002, "at": [400, -450], "onto": ["food"], "after": ["jam"]},
                 {"name": "gold", "id": 16004, "at": [400, -300], "onto": ["food"]}],
    "dishes": [["food", "jam", "nuts"], ["food", "gold"]])";

class Toppings : public KitchenTest {
protected:
    /// The parts that hop after a tap on that topping.
    std::vector<std::string> HintedBy(std::string_view topping) {
        // The heights at rest are noted before the tap, compared 0.05 seconds after it, while a
        // hop is under way, and again 0.3 seconds later. The comparison is exact, so a part must
        // land on the very height it left. The map sorts the names, so hinted parts come out in
        // alphabetical order.
        std::map<std::string, float> heights;
        for (const char* name : {"food_holder", "jam_holder", "food_plate_1", "food_plate_2"}) {
            heights[name] = Part<engine::Component>(name).GetObject().position.y;
        }
        const auto moved = [&] {
            std::vector<std::string> names;
            for (const auto& [name, y] : heights) {
                if (Part<engine::Component>(name).GetObject().position.y != y) names.push_back(name);
            }
            return names;
        };
        driver.Tap(topping);
        driver.Wait(0.05);
        const std::vector<std::string> hinted = moved();
        driver.Wait(0.3);
        EXPECT_THAT(moved(), ElementsAre()) << "they land where they were";
        return hinted;
    }
};

TEST_F(Toppings, GoOnTheFirstDishThatTakesThemOrPointAtWhatIsMissing) {
    Upgrade(2);
    OpenLines(Line("BreadMachine"), TOPPINGS);
    EXPECT_THAT(HintedBy("jam_holder"), ElementsAre("food_plate_1"));

    // Both plates are filled directly, without cooking, so that only the toppings are under test.
    for (const char* plate : {"food_plate_1", "food_plate_2"}) Part<DishPlate>(plate).StoreCookedFood(BASE);
    EXPECT_THAT(HintedBy("nuts_holder"), ElementsAre("jam_holder"));
    EXPECT_THAT(HintedBy("gold_holder"), ElementsAre()) << "it is locked";
    // The first jam goes on plate 1 and the nuts follow it there, as plate 2 has no jam yet. The
    // second jam skips plate 1, which already has some, and lands on plate 2. That makes 48003 and
    // 32001.
    for (const char* topping : {"jam_holder", "nuts_holder", "jam_holder"})
        EXPECT_THAT(HintedBy(topping), ElementsAre());
    EXPECT_EQ(DishOn("food_plate_1"), BASE + JAM + NUTS);
    EXPECT_EQ(DishOn("food_plate_2"), BASE + JAM);
    // Now neither dish can take more jam, so the hint points at the source of a new base.
    EXPECT_THAT(HintedBy("jam_holder"), ElementsAre("food_holder"));
}

TEST_F(Toppings, LeaveEveryKindOfPlateWhereItStands) {
    for (const char* type : {"OvenMachineController", "YakitoriMachineController"}) {
        OpenLines(Line(type), TOPPINGS);
        driver.Tap("jam_holder");
        driver.Wait(0.3);
        // This is the first plate's place in the text that Line writes for both classes, so a hop
        // must not leave the plate anywhere else.
        EXPECT_EQ(Part<engine::Component>("food_plate_1").GetObject().position, (engine::Vec2{-400, -450})) << type;
    }
}

TEST_F(KitchenTest, CookersThatStayOnShowAreLockedByTheMainRestaurantsUpgradesEvenInAnEventKitchen) {
    Upgrade(2);
    // The event store knows nothing of this kitchen, and the parts that ask it say so.
    driver.AllowError("This store has no restaurant");
    driver.AllowError("The restaurant has no machine or ingredient");
    for (const char* type : {"CrabMachineLevelController", "HauChickenMachineController"}) {
        SCOPED_TRACE(type);
        // OpenLines loads chapter 2 for every kitchen, so the event mark comes from this key
        // alone.
        OpenLines(Line(type), R"("dishes": [["food"]], "isEvent": true)");
        // The cast is to a reference, so a station that is no LockableSlot throws here instead of
        // passing unnoticed.
        const auto isUnlocked = [](const char* name) { return dynamic_cast<LockableSlot&>(Part(name)).IsUnlocked(); };
        EXPECT_TRUE(isUnlocked("food_2"));
        EXPECT_FALSE(isUnlocked("food_3"));
    }
}

TEST_F(KitchenTest, TheHoldersOfTheSharedCookersAreUnlockedByTheMainRestaurantEvenInAnEventKitchen) {
    // The event store knows nothing of this kitchen, and the parts that ask it say so.
    driver.AllowError("This store has no restaurant");
    driver.AllowError("The restaurant has no machine or ingredient");
    for (const auto& [type, holders] : {std::pair{"CrabMachineLevelController", std::vector{"food_holder"}},
                                        {"HauChickenMachineController", {"food_holder", "chicken_holder"}}}) {
        OpenLines(Line(type), R"("dishes": [["food"]], "isEvent": true)");
        for (const char* holder : holders) {
            EXPECT_TRUE(Part<IngredientTray>(holder).IsIngredientUnlocked()) << type << ": " << holder;
        }
    }
}

TEST_F(KitchenTest, AHolderFeedsOneOwnedStationAtEachTap) {
    // Two of the three stations are owned. The first tap fills food_1, the second food_2, and the
    // third finds no free station: it must not wake food_3.
    Upgrade(2);
    for (const auto& [type, layout] : {std::pair("BreadMachine", ""),
                                       {"CroissantMachine", ""},
                                       {"CrabMachineLevelController", ""},
                                       {"ApplePieMachineController", ""},
                                       {"WhippedCreamMachine", R"("layout": "CrepeMachineSpriteController")"}}) {
        SCOPED_TRACE(type);
        Open(type, layout);
        driver.Tap("food_holder");
        EXPECT_EQ(Part("food_2").State(), Standby);
        driver.Tap("food_holder");
        driver.Tap("food_holder");
        EXPECT_EQ(Part("food_2").State(), Working);
        EXPECT_EQ(Part("food_3").State(), Standby);
        EXPECT_FALSE(IsShown("food_plate_3"));

        // This id replaces the 100 that Line writes and makes the station the fixture's locked
        // machine.
        Open(type, R"("id": 190)");
        driver.Tap("food_holder");
        EXPECT_EQ(Part().State(), Standby) << "it is locked";
    }
}

// A croissant row shows a lock where it has no station, and every lock when the machine is locked; a crepe row shows
// only the stand for its number of stations.
TEST_F(KitchenTest, CroissantRowsLockTheirEmptyPlacesAndCrepeRowsStandOnTheirCount) {
    const auto shown = [](std::string_view name) {
        std::vector<bool> shown;
        // Several siblings share one name, so a search by name can't tell them apart. Their own
        // active flags are gathered in child order, which is the order of the places in the row.
        for (const engine::Object* part : Part().GetObject().Parent()->Children()) {
            if (part->name == name) shown.push_back(part->IsActiveSelf());
        }
        return shown;
    };
    Upgrade(2);
    Open("CroissantMachine");
    EXPECT_THAT(shown("lock"), ElementsAre(false, false, true));
    Open("CroissantMachine", R"("id": 190)");
    EXPECT_THAT(shown("lock"), ElementsAre(true, true, true));
    EXPECT_FALSE(IsShown("food_1"));
    Upgrade(3);
    Open("WhippedCreamMachine", R"("layout": "CrepeMachineSpriteController")");
    EXPECT_THAT(shown("stand"), ElementsAre(false, false, true));
}

TEST_F(KitchenTest, DispensersSupplyTheirPlatesInOrder) {
    Upgrade(2);
    Open("BunMachine");
    // One tap more than there are plates in use: the third bun has nowhere to go and must not
    // appear on plate 3.
    for (int tap = 0; tap < 3; ++tap) driver.Tap("food_1");
    EXPECT_EQ(DishOn("food_plate_2"), BASE);
    EXPECT_EQ(DishOn("food_plate_3"), 0);

    // `first` is the time from opening until plate 1 is filled, `apart` the time from then until
    // plate 2 is. For BunMachine16 the bases land at about 0.4 and 0.95 seconds.
    for (const auto& [type, first, apart] :
         {std::tuple("BunMachine16", 0.4, 0.55), {"PizzaMachineController", 0.3, 0.65}}) {
        SCOPED_TRACE(type);
        Open(type);
        EXPECT_NEAR(SecondsUntil([] { return DishOn("food_plate_1") != 0; }), first, TICK);
        EXPECT_NEAR(SecondsUntil([] { return DishOn("food_plate_2") != 0; }), apart, TICK);
        driver.Wait(1);
        const auto dishes = engine::FindAll<level::Food>();
        ASSERT_EQ(dishes.size(), 2u) << "the flying pictures are gone";
        for (const level::Food* dish : dishes) EXPECT_EQ(dish->GetObject().position, engine::Vec2());
    }
}

TEST_F(KitchenTest, ATappedDispenserStopsWithTheLevelButOneThatWatchesItsPlatesGoesOn) {
    Upgrade(3);
    Open("BunMachine");
    auto& bun = Part<BunMachine>();
    const engine::Image& tray = *bun.View().tray.ingredient.image;
    // The press and the release are sent separately, so that the tint can be read between them.
    bun.OnSelect();
    EXPECT_NE(tray.tint, engine::WHITE) << "grey while the finger is down";
    bun.OnSelectUp();
    EXPECT_EQ(tray.tint, engine::WHITE);
    // With the plate emptied, a dispenser that still worked would have room for a bun, so the
    // empty plate below shows that the press was ignored.
    DoubleTap("food_plate_1");
    EndLevel();
    bun.OnSelect();
    EXPECT_EQ(tray.tint, engine::WHITE);
    EXPECT_EQ(DishOn("food_plate_1"), 0);

    Open("BunMachine16");
    // Each round lasts 0.38 + 0.17 = 0.55 seconds, the gap between two landings. The samples thus
    // fall at 0.38, 0.93 and 1.48 seconds, each 0.02 before a base lands at 0.4, 0.95 or 1.5.
    for (const float size : {1.1f, 0.9f, 0.75f}) {
        // Just before it lands, the flying base has all but reached the size of its plate.
        driver.Wait(0.38);
        // A base in flight is a child of the dispenser and a landed one is not, so just one is
        // found each time.
        const auto flying = Part().GetObject().GetAllInChildren<level::Food>();
        ASSERT_EQ(flying.size(), 1u);
        EXPECT_NEAR(flying.front()->GetObject().scale.x, size, 0.001);
        driver.Wait(0.17);
    }
    EndLevel();
    DoubleTap("food_plate_2");
    driver.Wait(1);
    EXPECT_EQ(DishOn("food_plate_2"), BASE) << "it refills after the end";
}

TEST_F(KitchenTest, APlatedDishThatNobodyOrderedStaysUntilADoubleTapThrowsItAway) {
    Open("BreadMachine");
    Part<DishPlate>("food_plate_1").StoreCookedFood(BASE);
    const std::size_t serves = driver.sound.effects.count("serve");
    Touch("food_plate_1");
    // The second tap comes too late to pair with the first. The third follows 0.3 seconds after
    // the second, and those two make the double tap.
    driver.Wait(0.6);
    Touch("food_plate_1");
    EXPECT_EQ(DishOn("food_plate_1"), BASE);
    driver.Wait(0.3);
    Touch("food_plate_1");
    EXPECT_EQ(DishOn("food_plate_1"), 0);
    EXPECT_THAT(Tally().throwFoods, ElementsAre(BASE));
    EXPECT_EQ(driver.sound.effects.count("serve"), serves + 1) << "a thrown dish leaves with the serve sound";
}

TEST_F(KitchenTest, AlignedPlatesStayCentred) {
    // The plates stand 200 apart around the middle place, -200. Two of them therefore stand at
    // -300 and -100, and three at -400, -200 and 0.
    for (const auto& [level, x] : {std::pair(1, -200), {2, -300}, {3, -400}}) {
        Upgrade(level);
        Open("BreadMachine", R"("extras": ["AlignPlatePosition"])");
        EXPECT_EQ(Part<engine::Component>("food_plate_1").GetObject().position.x, x);
    }
}

TEST_F(KitchenTest, BinsRecordEveryThrowButRaiseOneAlarmAtATime) {
    // The level has to be chosen before Open, which loads it.
    levelId = NO_THROWING;
    Listen(core::CookingMessageType::OnConditionViolate);
    Open("ApplePieMachineController");
    driver.Wait(1);
    const auto bins = engine::FindAll<level::Bin>();
    ASSERT_EQ(bins.size(), 2u);
    level::GameController& game = level::GameController::Instance();
    game.ManualStartGameLoop();
    driver.WaitUntil([&] { return game.IsPlaying(); }, "play");

    // Four throws run without a frame between them. All four are recorded, but each bin raises a
    // single alarm, so two messages are heard.
    for (level::Bin* bin : bins) {
        bin->TossTrash(BASE);
        bin->TossTrash(JAM);
    }
    EXPECT_THAT(Tally().throwFoods, ElementsAre(BASE, JAM, BASE, JAM));
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].Position(1), level::ObjectOf(*bins[0]).WorldPosition());
}

TEST_F(KitchenTest, ABinRaisesNoAlarmBeforePlayAndAtMostOneInAQuarterOfASecond) {
    levelId = NO_THROWING;
    Listen(core::CookingMessageType::OnConditionViolate);
    Open("BreadMachine");
    driver.Wait(1);
    level::Bin& bin = *engine::Find<level::Bin>();
    bin.TossTrash(BASE);
    EXPECT_THAT(heard, testing::IsEmpty()) << "the level is not playing yet";
    EXPECT_EQ(driver.sound.effects.count("trash"), 1u);
    EXPECT_EQ(level::ObjectOf(bin).GetInChildren<engine::Rig>()->Playing(), "on");
    EXPECT_THAT(Tally().throwFoods, ElementsAre(BASE));

    Open("BreadMachine");  // a dish thrown before play would lose this level as it starts
    driver.Wait(1);
    // Opening the kitchen again has replaced the scene, so the bin must be looked up anew.
    level::Bin& nextBin = *engine::Find<level::Bin>();
    level::GameController& game = level::GameController::Instance();
    game.ManualStartGameLoop();
    driver.WaitUntil([&] { return game.IsPlaying(); }, "play");
    nextBin.TossTrash(BASE);
    ASSERT_EQ(heard.size(), 1u);
    driver.Wait(0.2);
    nextBin.TossTrash(BASE);
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_FALSE(game.IsPlaying()) << "the broken rule has stopped the level, so no later throw raises the alarm";
    // Only the two throws since the second opening count, as the tally starts afresh with the
    // level.
    EXPECT_EQ(Tally().throwFoods.size(), 2u);
}

}  // namespace
}  // namespace kitchen
