#pragma once

#include "kitchen/machine.h"

namespace kitchen {

/// Puts the base of a dish, such as a bun, on its plates. It never cooks.
class Dispenser : public UnburnableMachine {
public:
    using UnburnableMachine::UnburnableMachine;

    bool FillIngredent() override { return false; }
    /// Hands one base to the first free plate.
    bool ServeFood() override;

protected:
    void OnStart() override;

    bool isIngredientUnlocked = false;
};

/// Hands out one base for each tap.
class BunMachine : public Dispenser {
public:
    using Dispenser::Dispenser;

    void OnSelect() override;
    void OnSelectUp() override { view.tray.ingredient.image->tint = engine::WHITE; }

private:
    static constexpr engine::Color PRESSED_TINT{128, 128, 128};
};

/// Needs no tap: it flies a base to every plate that becomes empty, one at a time, whatever the lock or the level's
/// end.
class AutomaticDispenser : public Dispenser {
public:
    void OnSelect() override;

protected:
    /// A base is on its plate `landingSeconds` after it sets off, and the dispenser then rests for `restSeconds`.
    AutomaticDispenser(StationSetup setup, double landingSeconds, double restSeconds)
        : Dispenser(std::move(setup)), landingSeconds(landingSeconds), restSeconds(restSeconds) {}

    static constexpr float FLIGHT_SECONDS = 0.4f;

    virtual void OnTakeOff(engine::Object& /*base*/, int /*plateIndex*/) {}

private:
    static constexpr double SCAN_SECONDS = 0.15;
    static constexpr float FLIGHT_Z = -4;

    void OnUpdate() override;
    engine::Sequence AutoGiveBun();
    void TweenGiveBun(int plateIndex);

    double landingSeconds;
    double restSeconds;
    engine::SequenceHandle giveRun;
};

/// Its bases shrink as they fly to the farther plates.
class BunMachine16 : public AutomaticDispenser {
public:
    explicit BunMachine16(StationSetup setup) : AutomaticDispenser(std::move(setup), 0.4, 0) {}

private:
    void OnTakeOff(engine::Object& base, int plateIndex) override;
};

/// Keeps the pizza plates supplied with bases.
class IngredientsPizzaHolder : public AutomaticDispenser {
public:
    explicit IngredientsPizzaHolder(StationSetup setup) : AutomaticDispenser(std::move(setup), 0.3, 0.2) {}

    /// Puts a base on the first plate at once, for the tutorial.
    void PizzaHolderTut();

private:
    void OnStart() override;
};

}  // namespace kitchen
