/*
 * Defines each batch station by a constant rule table, plus overrides for the steps that a table
 * cannot express. The constructors hand their table to BatchMachine, which keeps a copy and runs
 * the cycle. Fields left out of a table take the defaults of BatchRules, among them the Itself
 * trigger, a hold of 0.1 and a ring when the batch is stored. Where an override calls the base
 * version, its place before or after that call matters.
 */
#include "kitchen/stations/batch_stations.h"

#include "kitchen/plates.h"

namespace kitchen {

namespace {

using enum BatchRules::Trigger;
using enum BatchRules::PlatesShown;

constexpr Cue NOTHING;
constexpr Cue DOING_ONCE{"doing", false};
constexpr EffectPlace TO_THE_LEFT{engine::Units(-0.6f, 0)};

constexpr BatchRules GREEN_TEA{.servesOnTap = true, .finished = {"lv1", false}, .soundsWhenStarted = false};
constexpr BatchRules JUICE{.servesOnTap = true,
                           .working = {"on", true},
                           .finished = {"off", false},
                           .stored = NOTHING,
                           .soundsWhenStarted = false};
constexpr BatchRules SODA{
    .servesOnTap = true, .working = {"doing", true}, .stored = NOTHING, .soundsWhenStarted = false};
constexpr BatchRules PIZZA_COCKTAIL{.servesOnTap = true, .working = DOING_ONCE, .soundsWhenStarted = false};
constexpr BatchRules KACHANG{.soundsWhenStarted = false};
constexpr BatchRules SOUP{.finished = {"lv4", false}, .soundsWhenStarted = false};

// Serving on tap keeps this station tappable although a holder starts it, and a tap that serves
// also starts the next batch.
constexpr BatchRules CHEESE{.trigger = Holder, .servesOnTap = true, .working = DOING_ONCE, .soundsWhenStarted = false};
// With a holder and no serving on tap, OnStart() turns taps off. ByOthers means that it leaves the
// plates' visibility alone as well.
constexpr BatchRules TAKOYAKI{
    .trigger = Holder, .platesShown = ByOthers, .finished = {"lv2", true}, .hold = 0, .ringsWhenFinished = true};
constexpr BatchRules MISO{.trigger = Holder,
                          .platesShown = ByLevel,
                          .finished = {"lv3", true},
                          .hold = 0,
                          .ringsWhenFinished = true,
                          .instantCookEffect = {.scale = 0.5f}};
// The ring comes when the work ends and not again at storing, whereas TAKOYAKI and MISO, once
// unlocked, ring at both.
constexpr BatchRules YAKITORI{.trigger = Holder,
                              .platesShown = ByOthers,
                              .finished = {"lv2", true},
                              .stored = {"idle", true},
                              .hold = 0,
                              .ringsWhenFinished = true,
                              .ringsWhenStored = false};

// No hold at all: the dishes reach the plates in the same call that ends the work, so the default
// 0.1 does not apply.
constexpr BatchRules OVEN{.trigger = TapWithEmptyPlate,
                          .working = DOING_ONCE,
                          .hold = std::nullopt,
                          .instantCookEffect = TO_THE_LEFT,
                          .soundsWhenStarted = false};
constexpr BatchRules CURRY{.trigger = TapWithEmptyPlate, .soundsWhenStarted = false};
// Plain Tap does not ask for an empty plate, so a batch can start while all are full; Store() then
// skips the full ones.
constexpr BatchRules FRENCH_FRIED{.trigger = Tap,
                                  .working = {"lv2", true},
                                  .hold = std::nullopt,
                                  .instantCookEffect = TO_THE_LEFT,
                                  .soundsWhenStarted = false};
constexpr BatchRules ICE_CREAM{.trigger = Tap, .finished = {"lv4", false}, .soundsWhenStarted = false};

}  // namespace

GreenTeaMachine::GreenTeaMachine(StationSetup setup) : BatchMachine(std::move(setup), GREEN_TEA) {}
JuiceMachineController::JuiceMachineController(StationSetup setup) : BatchMachine(std::move(setup), JUICE) {}
SodaMachineController::SodaMachineController(StationSetup setup) : BatchMachine(std::move(setup), SODA) {}
PizzaCocktailMachineController::PizzaCocktailMachineController(StationSetup setup)
    : BatchMachine(std::move(setup), PIZZA_COCKTAIL) {}
KachangMachine::KachangMachine(StationSetup setup) : BatchMachine(std::move(setup), KACHANG) {}
SoupMachine::SoupMachine(StationSetup setup) : BatchMachine(std::move(setup), SOUP) {}
CheeseMachineController::CheeseMachineController(StationSetup setup) : BatchMachine(std::move(setup), CHEESE) {}
TakoyakiMachineController::TakoyakiMachineController(StationSetup setup) : BatchMachine(std::move(setup), TAKOYAKI) {}
MisoMachineController::MisoMachineController(StationSetup setup) : BatchMachine(std::move(setup), MISO) {}
YakitoriMachineController::YakitoriMachineController(StationSetup setup) : BatchMachine(std::move(setup), YAKITORI) {}
OvenMachineController::OvenMachineController(StationSetup setup) : BatchMachine(std::move(setup), OVEN) {}
CurryMachine::CurryMachine(StationSetup setup) : BatchMachine(std::move(setup), CURRY) {}
FrenchFriedMachine::FrenchFriedMachine(StationSetup setup) : BatchMachine(std::move(setup), FRENCH_FRIED) {}
IceCreamMachine::IceCreamMachine(StationSetup setup) : BatchMachine(std::move(setup), ICE_CREAM) {}

bool SodaMachineController::FillIngredent() {
    if (!BatchMachine::FillIngredent()) return false;
    // Undoes the pause that Finish() left behind, and only for a batch that really started.
    view.foods.front()->Resume();
    return true;
}

void SodaMachineController::Finish() {
    BatchMachine::Finish();
    // Comes after the base, which plays the finished cue first. The hold still runs, because it
    // depends on timeRemain and not on the animation.
    PauseAnimation();
}

bool PizzaCocktailMachineController::FillIngredent() {
    // Set before the base checks the state, so it takes effect even when the fill is refused. As
    // timeRemain also times the hold, a refused call during Completed replaces what is left of the
    // 0.1 with the whole workDuration.
    timeRemain = workDuration;
    return BatchMachine::FillIngredent();
}

void KachangMachine::Play(Cue cue) {
    BatchMachine::Play(cue);
    // A cue without a clip leaves the body's current animation alone. The body's clip is never
    // looped, whatever the cue says for the food.
    if (!cue.clip.empty()) view.body->PlayAnimation(cue.clip, false);
}

void CheeseMachineController::OnUpdate() {
    // Skipping the whole update while locked also skips Rest(), so the animation is not paused at
    // the end of the level either.
    if (isMachineUnlock) BatchMachine::OnUpdate();
}

void YakitoriMachineController::OnStart() {
    BatchMachine::OnStart();
    const int machineLevel = upgrades.MachineLevel(id);
    // Shows as many foods as the machine level: at level 2, indexes 0 and 1 are shown and the rest
    // hidden.
    for (int i = 0; i < std::ssize(view.foods); ++i) engine::SetActive(view.foods[i], i < machineLevel);
}

bool CurryMachine::TakesStartingTap() const {
    // Leaves out the base's isPlaying test and does not consult the trigger. A true result still
    // lets FillIngredent() refuse when a batch is under way.
    return isMachineUnlock && FirstReadyPlate(plates) != NO_PLATE;
}

}  // namespace kitchen
