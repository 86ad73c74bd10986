#pragma once

#include "kitchen/stations/burnable_machine.h"

namespace kitchen {

/// Cooks something that is no dish by itself: a tap adds it to the first plated dish that takes it.
class AddOnMachine : public BurnableMachine {
public:
    using BurnableMachine::BurnableMachine;

private:
    bool HandOn() override;
};

class GrillPorkMachine : public AddOnMachine {
public:
    explicit GrillPorkMachine(StationSetup setup);
};

/// Hides its item when that leaves, instead of playing an empty clip.
class SausageMachine : public AddOnMachine {
public:
    explicit SausageMachine(const StationSetup& setup);

private:
    void OnStart() override;
    void Show(Stage stage) override;

    int checkSkin;
};

class SausageMachineLevel : public SausageMachine {
public:
    using SausageMachine::SausageMachine;
};

/// Ignores taps on itself, so it stands in a group that takes them.
class ServePlatePizzaController : public SausageMachine {
public:
    using SausageMachine::SausageMachine;

    void OnSelect() override {}
};

}  // namespace kitchen
