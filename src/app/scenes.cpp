#include "engine/scenes.h"

#include "app/wiring.h"
#include "kitchen/loading/kitchen_loader.h"

namespace app {

void RegisterScenes([[maybe_unused]] engine::Scenes& scenes) {
    kitchen::RegisterKitchenScenes();
}

}  // namespace app
