/*
 * Turns a tap on an ingredient tray into food on a machine or plate. OnCreate reads the lock and
 * the resting state and connects the tap; AddIngredient then pulses the tray and calls the
 * subclass's HandOut. The machine trays walk their list in order and stop at the first machine
 * that accepts, while a topping that no plate takes gives hints instead.
 */
#include "kitchen/holders.h"

#include "kitchen/stations/dish_ovens.h"
#include "kitchen/stations/single_dish_stations.h"

namespace kitchen {

IngredientTray::IngredientTray(HolderSetup setup)
    : id(setup.id),
      upgrades(setup.isEvent),
      machines(std::move(setup.machines)),
      plates(std::move(setup.plates)),
      view(std::move(setup.view)) {}

void IngredientTray::OnCreate() {
    // Taken before the tap is connected, so that pulses and hops return to the undisturbed state.
    originScale = GetObject().scale;
    originPosition = RestingPlace::Of(GetObject());
    isIngredientUnlocked = upgrades.IsIngredientUnlocked(id);
    view.Show(isIngredientUnlocked, Upgrades().IngredientLevel(id));
    view.tapArea->onSelect.Connect(*this, [this] { OnSelect(); });
}

void IngredientTray::AddIngredient() {
    if (!isIngredientUnlocked) return;
    ScaleIngredient();
    HandOut();
}

void IngredientHolder::HandOut() {
    PlaySfx(sfx::PICK);
    for (const auto& machine : machines) {
        // The active check comes first, so a hidden machine is never asked to fill.
        if (machine->GetObject().IsActive() && machine->FillIngredent()) return;
    }
}

void IngredientKingCrabController::HandOut() {
    PlaySfx(sfx::PICK);
    for (const auto& machine : machines) {
        auto& cooker = dynamic_cast<CrabMachineLevelController&>(*machine);
        if (cooker.IsUnlocked() && cooker.FillIngredent()) return;
    }
}

void IngredientHauChicken::HandOut() {
    PlaySfx(sfx::PICK);
    for (const auto& machine : machines) {
        auto& cooker = dynamic_cast<HauChickenMachineController&>(*machine);
        if (cooker.IsUnlock() && cooker.StoreCookedFood(id)) return;
    }
}

void ToppingIngredient::SetHints(std::vector<engine::Ref<ToppingIngredient>> earlierToppings,
                                 engine::Ref<IngredientHolder> baseHolder) {
    priorityIngredient = std::move(earlierToppings);
    ingredientHolders = std::move(baseHolder);
}

void ToppingIngredient::HandOut() {
    const bool hasPlate = std::ranges::any_of(plates, [](const auto& plate) { return plate->IsShown(); });
    // With no plate on show there is no hint either.
    if (!hasPlate || AddToFirstPlate(plates, id)) return;
    if (priorityIngredient.empty()) return PointAtMissingBase();
    for (const auto& topping : priorityIngredient) topping->CookingWarning();
}

void ToppingIngredient::PointAtMissingBase() {
    for (const auto& plate : plates) {
        if (!plate->IsShown()) continue;
        // The first shown plate without food ends the search, whether or not it can pulse. A plate
        // with food leads to the base holder's hop, or to the next plate when there is no holder.
        if (!plate->ActiveFood()) {
            if (auto* servePlate = dynamic_cast<ServePlateController*>(plate.Get())) servePlate->Pulse();
            return;
        }
        if (ingredientHolders) return ingredientHolders->Pulse();
    }
}

void AsparagusIngredientPlate::OnCreate() {
    IngredientTray::OnCreate();
    view.ingredient.Show(upgrades.IngredientLevel(id));
    GetObject().SetActive(IsIngredientUnlocked());
}

}  // namespace kitchen
