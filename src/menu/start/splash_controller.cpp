/*
 * Builds the splash as soon as the component is created and loads the login scene 3 seconds later,
 * without waiting on anything else.
 */
#include "menu/start/splash_controller.h"

#include "core/scene_names.h"
#include "menu/start/title_views.h"

namespace menu {
namespace {

constexpr float SPLASH_SECONDS = 3;

}  // namespace

void SplashController::OnCreate() {
    BuildSplashView();
    After(SPLASH_SECONDS, [this] { LoadSplashScene(); });
}

void SplashController::LoadSplashScene() {
    engine::GetScenes().Load(core::scene::LOGIN);
}

}  // namespace menu
