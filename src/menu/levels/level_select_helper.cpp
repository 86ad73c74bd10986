/*
 * Decides whether a tap on Play is answered with advice, and which panel gives it. Advice needs
 * half an hour since the last panel and something useful to offer. Opening a panel restarts that
 * wait, so the next tap goes through to the level.
 */
#include "menu/levels/level_select_helper.h"

#include "economy/upgrades/upgrade_helper_controller.h"
#include "menu/levels/item_helper_controller.h"
#include "menu/progress.h"
#include "platform/clock.h"
#include "platform/preferences.h"

namespace menu::LevelSelectHelper {
namespace {

constexpr const char* HELPER_TIMESTAMP = "helper_timestamp";
constexpr double QUIET_SECONDS = 1800;

}  // namespace

bool CanShowHelper() {
    const double since = platform::UtcNow().SecondsSince2000() - platform::Prefs().GetFloat(HELPER_TIMESTAMP);
    return since >= QUIET_SECONDS && (CanUpgradeMachine() || CanUpgradeIngredients() || ShouldUseBoost());
}

bool CanUpgradeMachine() {
    return gate::UPGRADE_HELPER.IsPassed() && CanAffordMachineUpgrade();
}

bool CanUpgradeIngredients() {
    return gate::UPGRADE_HELPER.IsPassed() && CanAffordIngredientUpgrade();
}

bool ShouldUseBoost() {
    const int itemId = Levels().GetRecommendItemId();
    return itemId != 0 && core::Data().GetItemQuantity(itemId) > 0;
}

void OpenHelperPanel(engine::Object& cameraCanvas) {
    platform::Prefs().SetFloat(HELPER_TIMESTAMP, float(platform::UtcNow().SecondsSince2000()));
    // A booster goes before an upgrade when both apply. The other branch does not check that an
    // upgrade is affordable, so CanShowHelper has to be asked first.
    if (ShouldUseBoost()) {
        ItemHelperController::Spawn(cameraCanvas);
    } else {
        economy::UpgradeHelperController::Spawn(cameraCanvas);
    }
}

}  // namespace menu::LevelSelectHelper
