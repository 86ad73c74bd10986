/*
 * Takes a snapshot of the kitchen's plates, toppings, machines and holders, and sparkles on those
 * whose ids are in a list of upgrades. The lists do not follow later changes, so Take has to run
 * once the kitchen is set up.
 */
#include "level/hud/kitchen_survey.h"

#include <algorithm>
#include <map>

#include "core/effects/ui_effects.h"
#include "engine/log.h"
#include "engine/world.h"

namespace level {
namespace {

// Sorting makes "first" and "last" mean the order among siblings. Parts with equal indexes under
// different parents keep the order in which FindAll gave them.
template <class Part>
std::vector<engine::Ref<Part>> InSiblingOrder() {
    std::vector<Part*> parts = engine::FindAll<Part>();
    std::ranges::stable_sort(parts, {}, [](const Part* part) { return ObjectOf(*part).SiblingIndex(); });
    return {parts.begin(), parts.end()};
}

bool Holds(const std::vector<int>& ids, int id) {
    return std::ranges::count(ids, id) > 0;
}

// Each matching part sparkles, unlike machines and plates, where one stands for its group.
template <class Part>
void SparkleIngredients(const std::vector<engine::Ref<Part>>& parts, const std::vector<int>& upgraded) {
    for (const auto& part : parts) {
        for (int id : upgraded) {
            if (id == part->IngredientId()) core::SpawnUpgradeEffect(ObjectOf(*part));
        }
    }
}

}  // namespace

KitchenSurvey KitchenSurvey::Take() {
    return {InSiblingOrder<Plate>(), InSiblingOrder<Topping>(), InSiblingOrder<Station>(), InSiblingOrder<Holder>()};
}

void KitchenSurvey::SetEffecLsfHolderUpgrade(const std::vector<int>& upgraded) const {
    SparkleIngredients(holders, upgraded);
}

void KitchenSurvey::SetEffecTopingUpgrade(const std::vector<int>& upgraded) const {
    SparkleIngredients(toppings, upgraded);
}

void KitchenSurvey::SetEffecMachineUpgrade(const std::vector<int>& upgraded) const {
    std::map<int, const Station*> lastMachines;
    for (const auto& machine : machines) {
        // A later machine overwrites an earlier one with the same id, so of three alike only the
        // last in sibling order sparkles.
        if (Holds(upgraded, machine->MachineId())) lastMachines[machine->MachineId()] = machine.Get();
    }
    for (const auto& [id, machine] : lastMachines) {
        engine::Object& object = ObjectOf(*machine);
        // The effect is placed at the first child's position, or at the object's origin if it has
        // no child.
        core::SpawnUpgradeEffect(object, object.Child(0) ? object.Child(0)->position : engine::Vec2{});
        engine::log::Info("Effect created for last Machine in Type {0} - ID: {1}", id, machine->MachineId());
    }
}

void KitchenSurvey::SetEffectPlatesUpgrade(const std::vector<int>& upgraded) const {
    std::map<int, const Plate*> lastPlates;
    for (const auto& plate : plates) {
        // A plate matches by either id but is grouped by food. Two plates that share a machine id
        // and differ in food therefore both sparkle.
        if (Holds(upgraded, plate->FoodId()) || Holds(upgraded, plate->MachineId())) {
            lastPlates[plate->FoodId()] = plate.Get();
        }
    }
    for (const auto& [foodId, plate] : lastPlates) {
        core::SpawnUpgradeEffect(ObjectOf(*plate));
        engine::log::Info("Effect created for last Plate - ID: {0}, IDFood: {1}", plate->MachineId(), foodId);
    }
}

}  // namespace level
