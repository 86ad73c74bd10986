#pragma once

namespace engine {
class Scenes;
}

/// The one place that knows which pieces make up the game.
namespace app {

class App;

inline constexpr const char* FIRST_SCENE = "Splash";

/// Chooses what stands behind each interface of `platform/`. A real store or ad network would be plugged in here.
void PlugOutsideServices(App& app);

/// The part of that which serves ads, analytics, notifications and the backend.
void PlugPartners(App& app);

/// The services that live for the whole run, in the order in which they start.
void AddGameServices(App& app);

void RegisterScenes(engine::Scenes& scenes);

}  // namespace app
