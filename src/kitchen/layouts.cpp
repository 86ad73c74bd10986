/*
 * Sets up rows of stations and their plates from the player's upgrades, by switching objects on
 * and off. The group layouts take lock, level and slot count from the id of the group's first
 * machine, so group.machines must not be empty. ShowFirst, HideFirst and ShowOnly then apply the
 * result, and the tap handlers pass a tap to the first machine that serves.
 */
#include "kitchen/layouts.h"

#include "kitchen/stations/burnable_machine.h"

namespace kitchen {

void ShowFirst(const Objects& objects, int count) {
    // A count of 0 hides them all, and one beyond the size shows them all.
    for (int i = 0; i < std::ssize(objects); ++i) objects[i]->SetActive(i < count);
}

void HideFirst(const Objects& objects, int count) {
    for (int i = 0; i < std::ssize(objects); ++i) objects[i]->SetActive(i >= count);
}

void ShowOnly(const Objects& objects, int number) {
    for (int i = 0; i < std::ssize(objects); ++i) objects[i]->SetActive(i + 1 == number);
}

Objects StationGroup::MachineObjects() const {
    Objects objects;
    for (const auto& machine : machines) objects.emplace_back(machine->GetObject());
    return objects;
}

void GroupLayout::BindTapAreas(const engine::Action& onSelect) {
    for (const auto& area : group.tapAreas) area->Get<engine::Selectable>()->onSelect.Connect(*this, onSelect);
}

void GroupLayout::ServeFromFirstMachine() const {
    // Level 3 with two machines asks both; level 1 with three asks only the first.
    const int asked = std::min(MachineLevel(), int(group.machines.size()));
    for (int i = 0; i < asked; ++i) {
        if (group.machines[i]->ServeFood()) return;
    }
}

void MultiMachineController::OnCreate() {
    ShowOwnedMachines();
    // The other levels' tap areas stay as the kitchen has them.
    if (!group.tapAreas.empty()) group.tapAreas.at(MachineLevel() - 1)->SetActive(true);
    BindTapAreas([this] { OnSelect(); });
}

void MultiMisoMachine::OnCreate() {
    MultiMachineController::OnCreate();
    ShowFirst(group.plates, OpenSlots());
}

void MultiWaterMachine::OnStart() {
    originScale = GetObject().scale;
    const bool isUnlocked = IsUnlocked();
    ShowOwnedMachines();
    // Number 0 matches no object, so a locked machine shows neither body nor tap area.
    ShowOnly(group.bodies, isUnlocked ? MachineLevel() : 0);
    ShowOnly(group.tapAreas, isUnlocked ? MachineLevel() : 0);
    BindTapAreas([this] { OnSelect(); });
}

void MultiWaterMachine::OnSelect() {
    constexpr float SWELL_SECONDS = 0.06f, SETTLE_SECONDS = 0.12f;
    TapPulse(*this, originScale, SWELL_SECONDS, SETTLE_SECONDS);
    ServeFood();
}

void LockedSlotLayout::OnCreate() {
    const int open = Upgrades().OpenSlots(group.machines.front()->MachineId());
    for (int i = 0; i < std::ssize(group.machines); ++i) {
        // Each slot is told either way: with open = 2, slots 0 and 1 unlock and the rest lock.
        dynamic_cast<LockableSlot&>(*group.machines[i]).SetUnlocked(i < open);
    }
}

void CroissantMachineSpriteController::OnStart() {
    ShowOwnedMachines();
    HideFirst(group.locks, OpenSlots());
}

void CrepeMachineSpriteController::OnStart() {
    ShowOwnedMachines();
    ShowOnly(group.bodies, OpenSlots());
}

void AlignPlatePosition::OnCreate() {
    const int level = Upgrades().MachineLevel(id);
    if (level == MAX_UPGRADE_LEVEL) return;
    for (int i = 0; i < level && i < std::ssize(servePlates); ++i) {
        // Below the top level, level 1 puts plate 0 at positionList[0], and level 2 puts plates 0
        // and 1 at positionList[1] and [2].
        servePlates[i]->SetWorldPosition(positionList[level - 1 + i]);
    }
}

}  // namespace kitchen
