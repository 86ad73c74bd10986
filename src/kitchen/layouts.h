#pragma once

#include <vector>

#include "kitchen/machine.h"
#include "kitchen/views/fittings_view.h"

// A kitchen holds the stations and plates of every upgrade level. These decide, once, which of them take part.
namespace kitchen {

using Objects = std::vector<engine::Ref<engine::Object>>;
using Machines = std::vector<engine::Ref<Machine>>;

/// Shows the first `count` objects and hides the others, and the reverse.
void ShowFirst(const Objects& objects, int count);
void HideFirst(const Objects& objects, int count);
/// Shows only the object with that number, counted from 1.
void ShowOnly(const Objects& objects, int number);

/// A row of stations, and what goes with it.
struct StationGroup {
    bool isEvent = false;
    Machines machines;
    Objects bodies;    ///< one for each upgrade level
    Objects tapAreas;  ///< likewise; empty when the stations take their own taps
    Objects locks;     ///< one for each station
    Objects plates;

    Objects MachineObjects() const;
};

/// What every layout of a row of stations knows.
class GroupLayout : public engine::Component {
public:
    explicit GroupLayout(StationGroup group) : group(std::move(group)), upgrades(this->group.isEvent) {}

protected:
    int OpenSlots() const { return upgrades.OpenSlots(group.machines.front()->MachineId()); }
    bool IsUnlocked() const { return upgrades.IsMachineUnlocked(group.machines.front()->MachineId()); }
    int MachineLevel() const { return upgrades.MachineLevel(group.machines.front()->MachineId()); }
    void ShowOwnedMachines() const { ShowFirst(group.MachineObjects(), OpenSlots()); }
    /// Makes each tap area call `onSelect`.
    void BindTapAreas(const engine::Action& onSelect);
    /// Asks as many stations as the upgrade level, not the count, until one acts.
    void ServeFromFirstMachine() const;

    const StationGroup group;

private:
    Upgrades upgrades;
};

/// Shows the stations that the player owns, before any of them starts, and may take one tap for them all.
class MultiMachineController : public GroupLayout {
public:
    using GroupLayout::GroupLayout;

    void OnSelect() { ServeFromFirstMachine(); }

protected:
    void OnCreate() override;
};

/// Also shows one bowl for each pot.
class MultiMisoMachine : public MultiMachineController {
public:
    using MultiMachineController::MultiMachineController;

private:
    void OnCreate() override;
};

/// The body that the water stations stand in, which takes their taps.
class MultiWaterMachine : public GroupLayout {
public:
    using GroupLayout::GroupLayout;

    void ServeFood() { ServeFromFirstMachine(); }
    void OnSelect();

private:
    void OnStart() override;

    engine::Vec2 originScale{1, 1};
};

/// Leaves every cooker on show, and locks those that the player does not own. It reads the main restaurants' upgrades
/// even in an event restaurant.
class LockedSlotLayout : public GroupLayout {
public:
    using GroupLayout::GroupLayout;

private:
    void OnCreate() override;
};

class MultiMachineChickenController : public LockedSlotLayout {
public:
    using LockedSlotLayout::LockedSlotLayout;
};

class CrabMachineLevel : public LockedSlotLayout {
public:
    using LockedSlotLayout::LockedSlotLayout;
};

/// Puts a lock in the place of each station that is not owned.
class CroissantMachineSpriteController : public GroupLayout {
public:
    using GroupLayout::GroupLayout;

private:
    void OnStart() override;
};

/// Picks the row's body by the number of stations.
class CrepeMachineSpriteController : public GroupLayout {
public:
    using GroupLayout::GroupLayout;

private:
    void OnStart() override;
};

/// Covers the grill's unowned slots. It leaves the stations themselves to another layout.
class GrillMachineController : public GroupLayout {
public:
    using GroupLayout::GroupLayout;

private:
    void OnCreate() override { HideFirst(group.locks, OpenSlots()); }
};

/// Shows the plates that the player owns.
class PlateLevelController : public engine::Component {
public:
    PlateLevelController(int machineId, Objects plates, bool isEvent)
        : machineId(machineId), plates(std::move(plates)), upgrades(isEvent) {}

private:
    void OnCreate() override { ShowFirst(plates, upgrades.OpenSlots(machineId)); }

    int machineId;
    Objects plates;
    Upgrades upgrades;
};

class SodePlateLevel : public PlateLevelController {
public:
    SodePlateLevel(int machineId, Objects plates, bool) : PlateLevelController(machineId, std::move(plates), false) {}
};

class CheesePlateController : public PlateLevelController {
public:
    using PlateLevelController::PlateLevelController;
};

class PizzaCocktailController : public PlateLevelController {
public:
    using PlateLevelController::PlateLevelController;
};

class PizzaController : public PlateLevelController {
public:
    using PlateLevelController::PlateLevelController;
};

class PizzaPlateLevelController : public PlateLevelController {
public:
    using PlateLevelController::PlateLevelController;
};

/// Shows a picture at a machine's upgrade level.
class PlateSpriteController : public engine::Component {
public:
    PlateSpriteController(int id, LevelPicture plateSprite) : id(id), PlateSprite(std::move(plateSprite)) {}

private:
    void OnStart() override { PlateSprite.Show(Upgrades().MachineLevel(id)); }

    int id;
    LevelPicture PlateSprite;
};

/// Moves the plates closer together while there are only one or two.
class AlignPlatePosition : public engine::Component {
public:
    /// `positionList` is in world positions: that of a lone plate, then those of a pair.
    AlignPlatePosition(int id, std::array<engine::Vec2, 3> positionList, Objects servePlates)
        : id(id), positionList(positionList), servePlates(std::move(servePlates)) {}

private:
    void OnCreate() override;

    int id;
    std::array<engine::Vec2, 3> positionList;
    Objects servePlates;
};

/// Marks a slow station's backdrop; it does nothing.
class DelayCookingController : public engine::Component {};

}  // namespace kitchen
