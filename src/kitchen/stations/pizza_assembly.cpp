/*
 * Assembles a raw pizza on a plate and passes it to an oven. `StoreCookedFood` lays the base,
 * `AddIngredient` adds toppings while `idFood` keeps the sum, and a tap goes through `HandToOven`,
 * where the oven makes a food of its own from that id. Station operations that a fixture does not
 * implement throw `std::logic_error`.
 */
#include "kitchen/stations/pizza_assembly.h"

#include <stdexcept>

#include <fmt/core.h>

#include "kitchen/stations/dish_ovens.h"
#include "kitchen/trash_bins.h"
#include "level/dishes/food_factory.h"

namespace kitchen {

namespace {

StationSetup FixtureSetup(int id, engine::Ref<engine::Selectable> tapArea = {}) {
    StationSetup setup;
    setup.id = id;
    setup.view.tapArea = std::move(tapArea);
    return setup;
}

}  // namespace

void PizzaFixture::BackToWorkingStatus() {
    NotImplemented("a second chance");
}

void PizzaFixture::NotImplemented(std::string_view what) const {
    throw std::logic_error(fmt::format("{}: {} is not implemented here", GetObject().name, what));
}

PizzaPlateController::PizzaPlateController(const PlateSetup& setup)
    : PizzaFixture(FixtureSetup(setup.id, setup.view.tapArea)), plate(setup.view) {}

void PizzaPlateController::SetOvens(std::vector<engine::Ref<PizzaMachineController>> ovens) {
    machine = std::move(ovens);
}

void PizzaPlateController::OnStart() {
    SetTappable(ActiveFood());
    plate.dish.Show(upgrades.MachineLevel(id));
}

level::Food* PizzaPlateController::ActiveFood() const {
    return activeFood.Get();
}

bool PizzaPlateController::StoreCookedFood(int baseId) {
    if (activeFood) return false;
    activeFood = level::FoodFactory::Instance().SpawnFoodById(baseId, *plate.spots.front());
    if (!activeFood) return false;
    idFood = PIZZA_BASE;
    SetTappable(true);
    PlaySfx(sfx::PLATE);
    return true;
}

bool PizzaPlateController::AddIngredient(int ingredientId) {
    if (!MergeInto(activeFood, ingredientId)) return false;
    // The order of toppings does not matter: a base of 17000 with toppings of, say, 100 and 20
    // gives 17120 either way.
    idFood += ingredientId;
    PlaySfx(sfx::PLATE);
    return true;
}

// Drops the reference without disposing of the food, so a caller that still owns it must call
// `DisposeFood` first.
void PizzaPlateController::ForgetFood() {
    activeFood = nullptr;
    idFood = 0;
}

void PizzaPlateController::OnSelect() {
    if (HandToOven()) SetTappable(false);
}

bool PizzaPlateController::HandToOven() {
    const auto takesIt = [this](const auto& oven) { return oven->IsMachineReady() && oven->StoreCookedFood(idFood); };
    // The search itself hands the pizza over and stops at the first oven that takes it. A ready
    // oven that fails to make the food returns false, and the next is tried. With no taker, the
    // plate keeps its pizza.
    if (!activeFood || std::ranges::none_of(machine, takesIt)) return false;
    activeFood->DisposeFood();
    ForgetFood();
    return true;
}

void PizzaPlateController::TossFood() {
    if (activeFood) activeFood->DisposeFood();
    ForgetFood();
    SetTappable(false);
    engine::Ref(engine::Find<TrashBinController>())->TossTrash(foodId);
}

PizzaMachineBase::PizzaMachineBase(int id, int countMachine, engine::Ref<engine::Object> locked)
    : PizzaFixture(FixtureSetup(id)), countMachine(countMachine), locked(std::move(locked)) {}

bool PizzaMachineBase::FillIngredent() {
    NotImplemented("filling");
}

bool PizzaMachineBase::ServeFood() {
    NotImplemented("serving");
}

void PizzaMachineBase::TossFood() {
    NotImplemented("throwing away");
}

}  // namespace kitchen
