/*
 * Moves one pourer from cup to cup: `GetReadyMachine` picks the target, `FillIngredent` puts the
 * pourer over it, and the batch station beneath runs the pour. The steps share `plateIndex`, the
 * current target, and `defaultKouchaPos`, the resting place saved at the start.
 */
#include "kitchen/stations/pourers.h"

#include "kitchen/plates.h"

namespace kitchen {

namespace {

// A pourer starts each cup in silence; only the cup's end is heard.
constexpr BatchRules KOUCHA{.servesOnTap = true, .finished = {"lv1", false}, .soundsWhenStarted = false};
constexpr BatchRules COCKTAIL{.servesOnTap = true,
                              .platesShown = BatchRules::PlatesShown::ByLevel,
                              .working = {"doing", false},
                              .finished = {"idle_binh", true},
                              .stored = {},
                              .hold = 0.2f,
                              .soundsWhenStarted = false};

}  // namespace

void Pourer::OnStart() {
    BatchMachine::OnStart();
    // Six seconds at level 3 become two. The level must be at least 1, and a second run would
    // divide again.
    workDuration /= float(upgrades.MachineLevel(id));
    defaultKouchaPos = Position();
}

int Pourer::GetReadyMachine() {
    const int ready = FirstReadyPlate(plates);
    return ready == NO_PLATE ? NO_CUP : plateIndex = ready;
}

bool Pourer::FillIngredent() {
    // The scan comes before the state test, so a call in mid-pour returns false yet still moves
    // `plateIndex` to the first free cup. `KouchaMachineController::Store` counts on this to
    // redirect its pour.
    if (GetReadyMachine() == NO_CUP || state != MachineStates::Standby) return false;
    GetObject().SetWorldPosition(level::ObjectOf(*plates[plateIndex]).WorldPosition() + cupOffset);
    return BatchMachine::FillIngredent();
}

KouchaMachineController::KouchaMachineController(StationSetup setup) : Pourer(std::move(setup), KOUCHA, TEA_OFFSET) {}

void KouchaMachineController::OnUpdate() {
    if (isPlaying && state == MachineStates::Standby) GetObject().SetWorldPosition(defaultKouchaPos);
    Pourer::OnUpdate();
}

void KouchaMachineController::Store() {
    // The cup that was just served becomes the one that this pour lands in.
    if (IsActive(Booster::AutoServe) && ServeFood()) {
        ShowAutoServe();
        FillIngredent();
    }
    Pourer::Store();
}

CocktailMachineController::CocktailMachineController(StationSetup setup)
    : Pourer(std::move(setup), COCKTAIL, COCKTAIL_OFFSET) {}

void CocktailMachineController::OnStart() {
    Pourer::OnStart();
    view.body->SetMachineSkin(std::clamp(upgrades.MachineCount(id), 1, MAX_UPGRADE_LEVEL));
}

void CocktailMachineController::Finish() {
    Pourer::Finish();
    // Measured from the resting place and not from the cup, so the step does not add up over
    // several cups.
    GetObject().SetWorldPosition(defaultKouchaPos + STEP_ASIDE);
}

}  // namespace kitchen
