#pragma once

#include "kitchen/stations/batch_machine.h"

namespace kitchen {

/// A batch station that fills one cup at a time, moving to each in turn. Each upgrade level pours faster.
class Pourer : public BatchMachine {
public:
    /// The result of a scan that found no cup, which also limits a pourer to that many.
    static constexpr int NO_CUP = 9;
    /// Where each kind stands while it pours, from the cup.
    static constexpr engine::Vec2 TEA_OFFSET{}, COCKTAIL_OFFSET = engine::Units(0.05f, -0.42f);

    /// It rests wherever the kitchen puts it.
    Pourer(StationSetup setup, const BatchRules& rules, engine::Vec2 cupOffset)
        : BatchMachine(std::move(setup), rules), cupOffset(cupOffset) {}

    /// The first cup that is shown and empty, which becomes the one to fill; else `NO_CUP`.
    int GetReadyMachine();
    bool FillIngredent() override;
    bool IsFilling(int spot) const override { return spot == plateIndex && BatchMachine::IsFilling(spot); }

protected:
    void OnStart() override;

    engine::Vec2 defaultKouchaPos;

private:
    engine::Vec2 cupOffset;
    int plateIndex = NO_CUP;
};

/// The teapot. It goes back to its place whenever it has nothing to pour.
class KouchaMachineController : public Pourer {
public:
    explicit KouchaMachineController(StationSetup setup);

    bool ServeFood() override { return ServeFromPlates(); }
    void OnSelect() override { ServeFood(); }

private:
    void OnUpdate() override;
    void Store() override;
};

/// The shaker. It steps aside after every cup, and has as many cups as upgrade levels.
class CocktailMachineController : public Pourer {
public:
    explicit CocktailMachineController(StationSetup setup);

private:
    static constexpr engine::Vec2 STEP_ASIDE = engine::Units(-0.13f, 0);

    void OnStart() override;
    void Finish() override;
};

}  // namespace kitchen
