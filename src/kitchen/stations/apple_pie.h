#pragma once

#include "kitchen/stations/burnable_machine.h"

namespace kitchen {

/// One of a row of ovens. Its pie is a plain picture, and a burned one goes to the pies' own bin.
class ApplePieMachineController : public BurnableMachine {
public:
    explicit ApplePieMachineController(const StationSetup& setup);

    void OnSelect() override;

private:
    void Show(Stage stage) override;
    level::Bin& Bin() const override;

    int Count;  ///< its place in the row
};

/// Lays out the row of pie ovens, and dims the locks on the unbought ones while a pie bakes.
class ApplePieMachineLevel : public engine::Component {
public:
    using Objects = std::vector<engine::Ref<engine::Object>>;

    /// `bodyMachine` has one entry for each upgrade level and `lockMachines` one for each oven.
    ApplePieMachineLevel(int id, Objects machine, Objects bodyMachine, Objects lockMachines);

    void OnBakingStarted(int oven);
    /// The locks brighten only when the oven that started last is done.
    void OnBakingDone(int oven);
    void CheckLock(bool isBaking);

private:
    static constexpr int NO_OVEN = -1;
    static constexpr float DIMMED = 0.25f;

    void OnStart() override;

    int id;
    Objects machine, bodyMachine, lockMachines;
    int machineIndex = NO_OVEN;
};

}  // namespace kitchen
