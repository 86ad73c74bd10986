#pragma once

#include "economy/upgrades/upgrade_tab.h"

namespace economy {

/// The ingredient tab: an upgrade raises the gold that an ingredient adds to a dish.
class IngredientUpgradeController : public UpgradeTab {
public:
    IngredientUpgradeController();

    static IngredientUpgradeController& Spawn(engine::Object& parent);
    /// Whether the gold held buys an upgrade in the current restaurant.
    static bool IsIngredientUpgradeAvailable() { return IsUpgradeAvailable(UpgradeKind::Ingredient); }

    void OnSelectIngredient(IngredientBtnController& button) { Select(button); }
    /// Raises the selected ingredient by a level. It takes no payment.
    void UpgradeIngredient() { UpgradeSelected(); }
    engine::Vec2 GetIngredientUpgradeBtn() const { return UpgradeBtnPositionIfWithinReach(); }

private:
    void OnCreate() override;
    void ShowValues(const Upgradable& ingredient) override;

    ValueRow goldValue;
};

}  // namespace economy
