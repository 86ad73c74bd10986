/*
 * Registers the scenes of the menu, the kitchen and the tutorial; only the menu's are given the
 * registry directly.
 */
#include "engine/scenes.h"

#include "app/wiring.h"
#include "kitchen/loading/kitchen_loader.h"
#include "menu/menu_scenes.h"
#include "guidance/scripted/tutorial_scenes.h"

namespace app {

void RegisterScenes(engine::Scenes& scenes) {
    menu::RegisterMenuScenes(scenes);
    kitchen::RegisterKitchenScenes();
    guidance::RegisterTutorialScenes();
}

}  // namespace app
