#include "engine/scenes.h"

#include "app/wiring.h"

namespace app {

void RegisterScenes([[maybe_unused]] engine::Scenes& scenes) {}

}  // namespace app
