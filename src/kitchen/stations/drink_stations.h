#pragma once

#include <array>

#include "kitchen/machine.h"

namespace kitchen {

/// Pours by itself and hands its drink straight to a customer, with no plate between.
class DrinkMachine : public UnburnableMachine {
public:
    using UnburnableMachine::UnburnableMachine;

    bool FillIngredent() override;
    std::vector<std::string_view> Clips() const override { return {"idle", "lv1", "lv4"}; }

protected:
    void OnStart() override;
    /// One frame after a pour has ended.
    virtual void Wait() = 0;
    void PourAgain();

private:
    void OnUpdate() override;
    engine::Sequence StartFirstPour();
};

/// Keeps one drink ready. Its group takes the taps.
class WaterMachine : public DrinkMachine {
public:
    using DrinkMachine::DrinkMachine;

    bool ServeFood() override;
    bool IsFilling(int) const override { return state == MachineStates::Working; }

private:
    void Wait() override;
};

/// Keeps one glass ready for each upgrade level. Every serve restarts the pour that refills them all.
class WineMachine : public DrinkMachine {
public:
    using DrinkMachine::DrinkMachine;

    bool ServeFood() override;
    void OnSelect() override { ServeFood(); }
    bool IsFilling(int spot) const override;
    int GlassCount() const;

private:
    void OnStart() override;
    void Wait() override;

    std::array<engine::Ref<level::Food>, MAX_UPGRADE_LEVEL> foods;
    int machineLevel = 0;
};

/// Marks an orange-juice station; it does nothing.
class OrangeJuiceMachine : public engine::Component {};

}  // namespace kitchen
