/*
 * Runs a row of pie ovens that share one set of locks. Each oven follows the burnable cycle, but
 * its Show() swaps pictures and reports to the ApplePieMachineLevel found among its parents. That
 * row object remembers the oven that started last and dims or brightens the locks accordingly.
 */
#include "kitchen/stations/apple_pie.h"

#include "engine/world.h"
#include "kitchen/layouts.h"
#include "kitchen/trash_bins.h"

namespace kitchen {

namespace {

constexpr BurnRules APPLE_PIE{.cues = {{}, {}, {}, {}},
                              .pulses = false,
                              .pausesAtLevelEnd = false,
                              .raisesViolation = false,
                              .instantCookEffect = {engine::Units(-0.6f, 0)},
                              .soundsWhenStarted = false};

}  // namespace

ApplePieMachineController::ApplePieMachineController(const StationSetup& setup)
    : BurnableMachine(setup, APPLE_PIE), Count(setup.index) {}

void ApplePieMachineController::OnSelect() {
    // A tap on a locked oven is dropped here, before the base can act on it.
    if (upgrades.IsMachineUnlocked(id)) BurnableMachine::OnSelect();
}

level::Bin& ApplePieMachineController::Bin() const {
    return *engine::Ref(engine::Find<TrashBinApplePie>());
}

void ApplePieMachineController::Show(Stage stage) {
    // The oven has to sit below the row object, since every stage except Burned calls it.
    const engine::Ref row = GetObject().GetInParents<ApplePieMachineLevel>();
    const int level = upgrades.IngredientLevel(foodId);
    switch (stage) {
        case Stage::Cooking:
            view.ShowItem(view.pictures.raw, level);
            view.body->PlayAnimation("on", true);
            view.SetFrontOverFood(true);
            return row->OnBakingStarted(Count);
        case Stage::Done:
            view.ShowItem(view.pictures.cooked, level);
            return row->OnBakingDone(Count);
        case Stage::Burned:
            return view.ShowItem(view.pictures.burned, level);
        case Stage::Empty:
        case Stage::Restored:
            // Restored is a pie brought back from burning, so it gets the cooked picture, while
            // Empty clears it.
            view.ShowItem(stage == Stage::Restored ? view.pictures.cooked : "", level);
            view.body->PlayAnimation("off", stage == Stage::Restored);
            view.SetFrontOverFood(false);
            return row->CheckLock(false);
    }
}

ApplePieMachineLevel::ApplePieMachineLevel(int id, Objects machine, Objects bodyMachine, Objects lockMachines)
    : id(id), machine(std::move(machine)), bodyMachine(std::move(bodyMachine)), lockMachines(std::move(lockMachines)) {}

void ApplePieMachineLevel::OnStart() {
    const Upgrades upgrades;
    ShowFirst(machine, upgrades.OpenSlots(id));
    HideFirst(lockMachines, upgrades.MachineCount(id));
    ShowOnly(bodyMachine, upgrades.MachineLevel(id));
}

void ApplePieMachineLevel::OnBakingStarted(int oven) {
    machineIndex = oven;
    CheckLock(true);
}

void ApplePieMachineLevel::OnBakingDone(int oven) {
    // Only the latest starter counts. If oven 0 starts and then oven 1, machineIndex is 1, so oven
    // 0 finishing changes nothing and oven 1 finishing brightens the locks.
    if (machineIndex != oven) return;
    machineIndex = NO_OVEN;
    CheckLock(false);
}

void ApplePieMachineLevel::CheckLock(bool isBaking) {
    for (const auto& lock : lockMachines) lock->alpha = isBaking ? DIMMED : 1;
}

}  // namespace kitchen
