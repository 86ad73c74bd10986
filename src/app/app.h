#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/world.h"

namespace engine {
class Assets;
}

namespace platform {
class Clock;
class Device;
class Files;
class RemoteConfig;
class Sound;
}  // namespace platform

namespace app {

/// What the game runs on. The real program gives it the computer; the playtest driver gives it a make-believe one.
/// All of it must outlive the app.
struct Host {
    engine::Assets& assets;
    platform::Files& files;
    platform::Clock& clock;
    platform::Device& device;
    platform::Sound& sound;
    std::uint64_t seed;
    /// Over both settings files.
    std::map<std::string, std::string> settings;
};

/// Binds the files that a grant changes into the data folder's group, so that they land in one commit. Whether a copy
/// of one is whole is judged by the tables of what play writes, made from the built-in files of `assets` and what the
/// active texts of `remote`, when there is one, add to their catalogues.
void GroupTheSaves(platform::Files& files, const engine::Assets& assets, const platform::RemoteConfig* remote);

/// One run of the whole game, without a window: whoever makes it feeds it input, steps it and draws its world.
class App {
public:
    enum class Start {
        Game,
        EngineOnly,  ///< no outside services, game services or scenes, for testing what lies under them
    };

    explicit App(Host host, Start start = Start::Game);
    ~App();

    engine::World& GetWorld() { return world; }
    void Step(double realSeconds);
    /// Runs the quit handlers and waits for the disk. No step may follow.
    void Quit();

    /// Makes a `Facility` that lives as long as the app and that `engine::Use<Interface>()` answers with. One that is
    /// a component gets an object that survives scene changes, so it can wait and answer on a later frame.
    template <class Interface, class Facility = Interface, class... Args>
    Facility& Plug(Args&&... arguments) {
        Facility* facility = nullptr;
        if constexpr (std::is_base_of_v<engine::Component, Facility>) {
            facility = &AddLastingObject("Platform").Add<Facility>(std::forward<Args>(arguments)...);
        } else {
            auto made = std::make_shared<Facility>(std::forward<Args>(arguments)...);
            facility = made.get();
            facilities.push_back(std::move(made));
        }
        world.Provide<Interface>(*facility);
        world.Provide<Facility>(*facility);
        return *facility;
    }

    /// Makes a game service on an object of its own that survives scene changes.
    template <class Service, class... Args>
    Service& AddService(std::string name, Args&&... arguments) {
        return AddLastingObject(std::move(name)).Add<Service>(std::forward<Args>(arguments)...);
    }

private:
    engine::Object& AddLastingObject(std::string name);
    void LoadSettings();
    void LoadLanguage();

    Host host;
    engine::World world;
    std::vector<std::shared_ptr<void>> facilities;
    engine::Entity subscriptions;
};

}  // namespace app
