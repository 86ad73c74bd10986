/*
 * Supplies the ingredient page of the shared upgrade tab. The base builds the page first, then
 * OnCreate adds a gold value row to it, and ShowValues fills that row whenever the base shows an
 * ingredient's details.
 */
#include "economy/upgrades/ingredient_upgrade_controller.h"

#include "core/data/data_controller.h"

namespace economy {

using namespace engine;

IngredientUpgradeController::IngredientUpgradeController()
    : UpgradeTab({.kind = UpgradeKind::Ingredient, .spendSource = "upgrade_ingredient", .detailDelay = 0.1f}) {}

IngredientUpgradeController& IngredientUpgradeController::Spawn(Object& parent) {
    return AddPage(parent, "ingredient_upgrades").Add<IngredientUpgradeController>();
}

void IngredientUpgradeController::OnCreate() {
    UpgradeTab::OnCreate();
    goldValue = View().AddRow(0, "icons/coin", "upgrade_value"_tr);
}

void IngredientUpgradeController::ShowValues(const Upgradable& ingredient) {
    goldValue.currentText->Set(core::Data().GetIngredientValue(ingredient.id));
    // At the top level there is no next value, so that half of the row is hidden and not filled.
    goldValue.next->SetActive(!ingredient.IsMaxed());
    if (!ingredient.IsMaxed()) goldValue.nextText->Set(core::Data().GetIngredientUpgradeValue(ingredient.id));
}

}  // namespace economy
