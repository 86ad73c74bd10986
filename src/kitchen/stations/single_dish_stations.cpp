/*
 * Sets up one-dish stations as thin subclasses of BurnableMachine, whose constructors hand it a
 * setup and a constexpr row of rules. The waffle iron and the stew pot extend Show: the base runs
 * first, then they start clips of their own. The pizza oven also overrides filling, serving and
 * waiting, which share activeFoodId: a serve clears it to 0 and the next fill sets it again.
 */
#include "kitchen/stations/single_dish_stations.h"

#include "kitchen/plates.h"

namespace kitchen {

namespace {

using engine::Units;
using Taps = BurnRules::Taps;

// Names just the hard time, so the other times keep the defaults that BurnTimes declares.
constexpr BurnTimes LENIENT{.hard = 23};
constexpr BurnTimes SAME_FOR_ALL{15, 15, 15};

constexpr BurnRules BREAD;
constexpr BurnRules SASHIMI{
    .stretchesCookingClip = true, .burnTimes = std::nullopt, .instantCookEffect = {Units(0, 0.5f), 0.5f}};
constexpr BurnRules CAKE{.stampsActingTaps = false, .instantCookEffect = {Units(0, 0.45f)}};
constexpr BurnRules WAFFLE{.cues = {.cooking = {"idle", true}}};
constexpr BurnRules LOBSTER{.burnTimes = LENIENT, .stampsActingTaps = false, .instantCookEffect = {.scale = 0.5f}};
constexpr BurnRules WHIPPED_CREAM{.taps = Taps::Always};
constexpr BurnRules CROISSANT{.burnTimes = LENIENT, .taps = Taps::Always, .stampsActingTaps = false, .pulses = false};
constexpr BurnRules STEW{.cues = {.cooking = {"lv2", true}, .done = {"lv3", true}, .burned = {"lv4", true}}};
constexpr BurnRules CRAB{
    .burnTimes = SAME_FOR_ALL, .pulses = false, .pausesAtLevelEnd = false, .raisesViolation = false};
constexpr BurnRules EVENT_OVEN{.taps = Taps::Always};

// Works on a copy, because the rows above are constants while the lobster learns whether to
// stretch its clip from its setup at run time.
BurnRules WithStretchedClip(BurnRules rules, bool stretches) {
    rules.stretchesCookingClip = stretches;
    return rules;
}

}  // namespace

BreadMachine::BreadMachine(StationSetup setup) : BurnableMachine(std::move(setup), BREAD) {}
SashimiMachineController::SashimiMachineController(StationSetup setup) : BurnableMachine(std::move(setup), SASHIMI) {}
CakeMachine::CakeMachine(StationSetup setup) : BurnableMachine(std::move(setup), CAKE) {}
WaffleMachine::WaffleMachine(StationSetup setup) : BurnableMachine(std::move(setup), WAFFLE) {}
// The setup is passed on without a move, since the same call also reads scaleWorkDuration and C++
// does not fix the order in which arguments are evaluated.
LobsterMachine::LobsterMachine(const StationSetup& setup)
    : BurnableMachine(setup, WithStretchedClip(LOBSTER, setup.scaleWorkDuration)) {}
WhippedCreamMachine::WhippedCreamMachine(StationSetup setup) : BurnableMachine(std::move(setup), WHIPPED_CREAM) {}
CroissantMachine::CroissantMachine(StationSetup setup) : BurnableMachine(std::move(setup), CROISSANT) {}
StewchickenMachine::StewchickenMachine(StationSetup setup) : BurnableMachine(std::move(setup), STEW) {}
CrabMachineLevelController::CrabMachineLevelController(StationSetup setup) : BurnableMachine(std::move(setup), CRAB) {}
// The inherited foodId is ready before the members are initialised. The list starts with that dish
// alone, so a first fill finds it at index 0.
PizzaMachine::PizzaMachine(StationSetup setup)
    : BurnableMachine(std::move(setup), EVENT_OVEN), cookableFoodIds{foodId}, activeFoodId(foodId) {}

void WaffleMachine::Show(Stage stage) {
    BurnableMachine::Show(stage);
    view.ShowItem(stage == Stage::Cooking ? view.pictures.raw : "", upgrades.IngredientLevel(foodId));
    if (stage == Stage::Cooking) view.body->PlayAnimation("off", false);
    if (stage == Stage::Done || stage == Stage::Restored) view.body->PlayAnimation("on", false);
}

void StewchickenMachine::Show(Stage stage) {
    BurnableMachine::Show(stage);
    if (stage == Stage::Cooking) view.body->PlayAnimation("lv1", true);
    if (stage == Stage::Done || stage == Stage::Restored) Start(Settle());
}

engine::Sequence StewchickenMachine::Settle() {
    view.body->PlayAnimation("lv2", true);
    // Gives lv2 half a second on show; without the wait idle_2 would replace it at once.
    co_await engine::Seconds(SETTLE_SECONDS);
    view.body->PlayAnimation("idle_2", false);
}

bool PizzaMachine::FillIngredent() {
    if (state != MachineStates::Standby) return false;
    if (activeFoodId == 0) activeFoodId = foodId;
    const auto found = std::ranges::find(cookableFoodIds, activeFoodId);
    // A dish outside the list ends the fill before the skin or the base is touched.
    if (found == cookableFoodIds.end()) return false;
    // Skins count from 1: with dishes {7, 9} and 9 active, the index is 1 and the skin 2.
    view.foods.front()->SetMachineSkin(int(found - cookableFoodIds.begin()) + 1);
    return BurnableMachine::FillIngredent();
}

bool PizzaMachine::HandOn() {
    // An unordered dish never reaches ServeNewDish, and a failed serve leaves activeFoodId as it
    // was, so that Wait can try the same dish again.
    if (!IsOrdered(activeFoodId) || !ServeNewDish(activeFoodId, *view.spots.front())) return false;
    activeFoodId = 0;
    return true;
}

void PizzaMachine::Show(Stage stage) {
    BurnableMachine::Show(stage);
    // The effect plays only if the serve went through; otherwise the dish stays and Wait takes
    // over the attempts.
    if (stage == Stage::Done && IsActive(Booster::AutoServe) && ServeFood()) ShowAutoServe();
}

// A customer who comes while the dish waits gets it by itself too, as from every other station; the tap time is left
// alone, so that a single tap never throws a dish that has just burned.
void PizzaMachine::Wait() {
    if (!IsActive(Booster::AutoServe) || !HandOn()) return BurnableMachine::Wait();
    // HandOn does no more than serve and clear the id, so the station is emptied here.
    Empty();
    ShowAutoServe();
}

}  // namespace kitchen
