/*
 * Offers a choice between upgrading and playing on, and hands the answer to the restaurant window.
 * The panel opens itself as soon as it is created.
 */
#include "economy/upgrades/upgrade_helper_controller.h"

#include "core/restaurant_window.h"
#include "economy/upgrades/upgrade_view.h"
#include "engine/world.h"

namespace economy {

UpgradeHelperController& UpgradeHelperController::Spawn(engine::Object& parent) {
    return ui::AddPanel<UpgradeHelperController>(parent, "upgrade_helper");
}

void UpgradeHelperController::OnCreate() {
    const UpgradeHelperView view = BuildUpgradeHelperView(GetObject());
    view.upgradeBtn->onClick.Connect(*this, [this] { OnClickUpgrade(); });
    view.continueBtn->onClick.Connect(*this, [this] { OnClickContinue(); });
    Open();
}

void UpgradeHelperController::OnClickUpgrade() {
    auto* window = engine::Find<core::RestaurantWindow>();
    // Close comes first, so the panel goes away even without a window, and a false result stops a
    // repeated tap here.
    if (!Close() || !window) return;
    // Machines take precedence; ingredients are the fallback when no machine can be upgraded.
    if (window->CanUpgradeMachine()) {
        window->OnClickMachineUpgrade();
    } else {
        window->OnClickIngredientUpgrade();
    }
}

void UpgradeHelperController::OnClickContinue() {
    auto* window = engine::Find<core::RestaurantWindow>();
    if (Close() && window) window->OnClickPlay();
}

}  // namespace economy
