#pragma once

#include "kitchen/machine.h"
#include "kitchen/plates.h"

namespace kitchen {

class PizzaMachineController;

/// A part of the pizza line that counts as a station but never leaves `Standby`.
class PizzaFixture : public UnburnableMachine {
public:
    using UnburnableMachine::UnburnableMachine;

    bool FillIngredent() override { return false; }
    /// Not implemented: a second chance never picks a station that is standing by.
    void BackToWorkingStatus() override;

protected:
    [[noreturn]] void NotImplemented(std::string_view what) const;
};

/// Where a raw pizza gets its toppings. A tap sends it to the first free oven.
class PizzaPlateController : public PizzaFixture, public DishPlate {
public:
    static constexpr int PIZZA_BASE = 17000;

    explicit PizzaPlateController(const PlateSetup& setup);

    void SetOvens(std::vector<engine::Ref<PizzaMachineController>> ovens);

    bool StoreCookedFood(int baseId) override;
    bool AddIngredient(int ingredientId) override;
    level::Food* ActiveFood() const override;
    void ForgetFood() override;
    void OnSelect() override;
    /// The tutorial's tap, which leaves the tap area as it is.
    void PizzaTut() { HandToOven(); }
    void TossFood() override;

private:
    void OnStart() override;
    bool HandToOven();

    PlateView plate;
    std::vector<engine::Ref<PizzaMachineController>> machine;
    int idFood = 0;  ///< the dish that an oven will make of it
    engine::Ref<level::Food> activeFood;
};

/// The shutter on a pizza oven that the player does not own yet. It cooks nothing, so none of a station's operations is
/// implemented; nothing calls them.
class PizzaMachineBase : public PizzaFixture {
public:
    PizzaMachineBase(int id, int countMachine, engine::Ref<engine::Object> locked);

    bool FillIngredent() override;
    bool ServeFood() override;
    void TossFood() override;

private:
    void OnStart() override { locked->SetActive(countMachine >= upgrades.OpenSlots(id)); }

    int countMachine;
    engine::Ref<engine::Object> locked;
};

/// Marks a row of pizza ovens; it does nothing.
class PizzaMultiMachineController : public engine::Component {};

}  // namespace kitchen
