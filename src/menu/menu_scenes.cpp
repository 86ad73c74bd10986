/*
 * Registers each menu scene with a builder that adds a root object named after the scene and puts
 * the scene's controller on it.
 */
#include "menu/menu_scenes.h"

#include "core/scene_names.h"
#include "menu/home/main_menu_controller.h"
#include "menu/start/login_controller.h"
#include "menu/start/splash_controller.h"
#include "menu/zones/island_panel_controller.h"

namespace menu {
namespace {

template <class Controller>
void Register(engine::Scenes& scenes, const char* name) {
    // The builder captures the pointer, not a copy of the text, so the name must outlive the
    // registration.
    scenes.Register(name, [name](engine::Scene& scene) { scene.AddRoot(name).Add<Controller>(); });
}

}  // namespace

void RegisterMenuScenes(engine::Scenes& scenes) {
    Register<SplashController>(scenes, "Splash");
    Register<LoginController>(scenes, core::scene::LOGIN);
    Register<LoginController>(scenes, core::scene::RE_LOGIN);
    Register<MainMenuController>(scenes, core::scene::MAIN_MENU);
    Register<IslandPanelController>(scenes, core::scene::ZONES);
}

}  // namespace menu
