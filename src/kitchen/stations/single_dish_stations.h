#pragma once

#include "kitchen/stations/burnable_machine.h"

// Stations that cook one dish and put it on the first free plate. Their rules are in one table in the source file.
namespace kitchen {

/// The plainest of them.
class BreadMachine : public BurnableMachine {
public:
    explicit BreadMachine(StationSetup setup);
};

/// Never burns: its dish waits for ever.
class SashimiMachineController : public BurnableMachine {
public:
    explicit SashimiMachineController(StationSetup setup);
};

class CakeMachine : public BurnableMachine {
public:
    explicit CakeMachine(StationSetup setup);
};

/// An iron that closes on its batter and springs open when that is done.
class WaffleMachine : public BurnableMachine {
public:
    explicit WaffleMachine(StationSetup setup);

private:
    void Show(Stage stage) override;
};

/// Gives strong players as long as weak ones before it burns.
class LobsterMachine : public BurnableMachine {
public:
    explicit LobsterMachine(const StationSetup& setup);
};

class WhippedCreamMachine : public BurnableMachine {
public:
    explicit WhippedCreamMachine(StationSetup setup);
};

/// Burns like the lobster, and does not pulse.
class CroissantMachine : public BurnableMachine {
public:
    explicit CroissantMachine(StationSetup setup);
};

/// A pot whose body simmers and settles on its own.
class StewchickenMachine : public BurnableMachine {
public:
    explicit StewchickenMachine(StationSetup setup);

private:
    static constexpr double SETTLE_SECONDS = 0.5;

    void Show(Stage stage) override;
    engine::Sequence Settle();
};

/// A cooker that stays on show while locked, and burns at the same pace for everybody.
class CrabMachineLevelController : public BurnableMachine, public LockableSlot {
public:
    explicit CrabMachineLevelController(StationSetup setup);
};

/// The event restaurants' oven: it bakes one of a list of dishes and hands it straight to a customer.
class PizzaMachine : public BurnableMachine {
public:
    explicit PizzaMachine(StationSetup setup);

    bool FillIngredent() override;

private:
    bool HandOn() override;
    void Show(Stage stage) override;
    void Wait() override;

    std::vector<int> cookableFoodIds;  ///< in the order of their skins
    int activeFoodId;                  ///< 0 after a serve, until the next fill
};

}  // namespace kitchen
