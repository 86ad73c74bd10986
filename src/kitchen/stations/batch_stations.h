#pragma once

#include "kitchen/stations/batch_machine.h"

// The members of the batch family. Their rules are in one table in the source file.
namespace kitchen {

// These start by themselves whenever a plate is empty.

class GreenTeaMachine : public BatchMachine {
public:
    explicit GreenTeaMachine(StationSetup setup);
};

class JuiceMachineController : public BatchMachine {
public:
    explicit JuiceMachineController(StationSetup setup);
};

/// Freezes its animation between batches instead of playing an idle one.
class SodaMachineController : public BatchMachine {
public:
    explicit SodaMachineController(StationSetup setup);

    bool FillIngredent() override;

private:
    void Finish() override;
    void Rest() override {}
};

/// Restarts its countdown even for a fill that it refuses.
class PizzaCocktailMachineController : public BatchMachine {
public:
    explicit PizzaCocktailMachineController(StationSetup setup);

    bool FillIngredent() override;
};

/// Its body moves along with its food.
class KachangMachine : public BatchMachine {
public:
    explicit KachangMachine(StationSetup setup);

private:
    void Play(Cue cue) override;
};

class SoupMachine : public BatchMachine {
public:
    explicit SoupMachine(StationSetup setup);
};

// These wait for a holder.

/// Never counts down while it is locked.
class CheeseMachineController : public BatchMachine {
public:
    explicit CheeseMachineController(StationSetup setup);

private:
    void OnUpdate() override;
};

class TakoyakiMachineController : public BatchMachine {
public:
    explicit TakoyakiMachineController(StationSetup setup);
};

class MisoMachineController : public BatchMachine {
public:
    explicit MisoMachineController(StationSetup setup);
};

/// Grills one skewer for each of its upgrade levels.
class YakitoriMachineController : public BatchMachine {
public:
    explicit YakitoriMachineController(StationSetup setup);

    void PlayAnimation(std::string_view nameAnim) { Play({nameAnim, true}); }
    void PauseAllAnimation() { PauseAnimation(); }

private:
    void OnStart() override;
};

// These wait for a tap.

class OvenMachineController : public BatchMachine {
public:
    explicit OvenMachineController(StationSetup setup);
};

/// Takes its tap even after the level has ended, though the batch then never advances.
class CurryMachine : public BatchMachine {
public:
    explicit CurryMachine(StationSetup setup);

private:
    bool TakesStartingTap() const override;
    void Rest() override { Play({"idle", false}); }
};

class FrenchFriedMachine : public BatchMachine {
public:
    explicit FrenchFriedMachine(StationSetup setup);
};

class IceCreamMachine : public BatchMachine {
public:
    explicit IceCreamMachine(StationSetup setup);
};

}  // namespace kitchen
