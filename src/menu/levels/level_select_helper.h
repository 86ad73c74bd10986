#pragma once

#include "engine/object.h"

/// Now and then the first tap on Play is met with advice instead: a booster that suits the level, or an upgrade.
namespace menu::LevelSelectHelper {

bool CanShowHelper();
bool CanUpgradeMachine();
bool CanUpgradeIngredients();
/// The level has a recommended booster, and the player owns one.
bool ShouldUseBoost();
void OpenHelperPanel(engine::Object& cameraCanvas);

}  // namespace menu::LevelSelectHelper
