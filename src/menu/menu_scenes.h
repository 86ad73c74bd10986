#pragma once

namespace engine {
class Scenes;
}

namespace menu {

/// The splash and login screens, the home screen and the map of zones.
void RegisterMenuScenes(engine::Scenes& scenes);

}  // namespace menu
