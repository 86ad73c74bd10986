#pragma once

#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/object.h"

namespace engine {

class Input;
class Scenes;
struct DrawList;
struct SequenceRun;
struct TweenRun;

/// The engine's clocks, in seconds. Both run from the start of the app, not of the scene.
struct Clocks {
    double game = 0;
    double real = 0;
    float delta = 0;  ///< game time since the last frame
    float realDelta = 0;
    float scale = 1;  ///< 0 freezes play; a change takes effect on the next frame
    long frame = 0;
    int targetFrameRate = 60;
};

/// The window and the part of the canvas that it shows: always 1080 high, and from 1440 (4:3) to 2340 (19.5:9) wide.
/// A window of any other shape gets bars.
struct ScreenMetrics {
    static constexpr float HEIGHT = 1080, MIN_WIDTH = 1440, MAX_WIDTH = 2340;

    Vec2 pixels{1920, 1080};

    Vec2 Size() const;
    Rect Bounds() const { return Rect::Around({}, Size()); }
    float Aspect() const { return Size().x / HEIGHT; }
    float PixelsPerUnit() const;
    /// From window pixels (origin top left, y down).
    Vec2 ToCanvas(Vec2 pixel) const;
};

/// Everything that runs: scenes, clocks, input, sequences, tweens, and the facilities plugged in from outside. One
/// world exists at a time, and the free functions below reach it.
class World {
public:
    World();
    World(const World&) = delete;
    ~World();

    static World& Current();

    /// One frame: scene changes, start handlers, input, updates, sequences, tweens, destruction.
    void Step(double realSeconds);
    DrawList Draw();
    void SetPaused(bool paused);
    bool IsPaused() const { return isPaused; }
    /// Runs the quit handlers, once. A world destroyed without it ends like a killed process.
    void Quit();
    /// Asks whoever runs the frames to quit.
    void RequestQuit() { quitRequested = true; }
    bool IsQuitRequested() const { return quitRequested; }
    /// Destroys every object, with its handlers, and leaves the facilities in place.
    void DestroyAll();

    /// Plugs in a facility (a clock, the store, ...) for `Use<T>()`. It must outlive the world's objects.
    template <class T>
    void Provide(std::type_identity_t<T>& facility) {
        facilities[typeid(T)] = &facility;
    }
    void* Facility(std::type_index type) const;

    Clocks time;
    ScreenMetrics screen;
    const std::unique_ptr<Scenes> scenes;
    const std::unique_ptr<Input> input;

    // What follows serves the rest of the engine.

    struct Match {
        Component* component;
        void* cast;
    };
    /// Every live component that `cast` accepts, oldest first.
    const std::vector<Match>& Matching(std::type_index type, void* (*cast)(Component*));
    static bool IsSearchable(const Component& component, bool includeInactive);
    void Register(Component& component);
    void QueueStart(Component& component);
    void QueueDestruction(Object& object);
    void QueueDestruction(Component& component);
    void FlushDestruction();

    std::vector<std::shared_ptr<SequenceRun>> sequences;
    std::vector<std::shared_ptr<TweenRun>> tweens;

private:
    struct TypeIndex {
        std::vector<Match> matches;
        std::size_t scanned = 0;
    };

    void RunStarts();
    void RunUpdates();
    void Retire(Component& component);
    void Retire(Object& object);
    void ForgetRetired();

    std::unordered_map<std::type_index, void*> facilities;
    std::unordered_map<std::type_index, TypeIndex> typeIndexes;
    std::vector<Component*> components, updating, fixedUpdating;
    std::vector<Ref<Component>> starting, doomedComponents;
    std::vector<Ref<Object>> doomedObjects;
    double fixedBacklog = 0;
    bool isPaused = false;
    bool quitRequested = false;
    bool hasQuit = false;
};

inline Clocks& Time() {
    return World::Current().time;
}

inline const ScreenMetrics& Screen() {
    return World::Current().screen;
}

inline Scenes& GetScenes() {
    return *World::Current().scenes;
}

inline Input& GetInput() {
    return *World::Current().input;
}

/// Runs game code; a failure inside it is logged as an error and goes no further.
void Contain(const Action& code);

/// A facility given to `World::Provide`; null when there is none.
template <class T>
T* TryUse() {
    return static_cast<T*>(World::Current().Facility(typeid(T)));
}

template <class T>
T& Use() {
    T* facility = TryUse<T>();
    if (!facility) ThrowMissing(typeid(T*));
    return *facility;
}

enum class Search { ActiveOnly, IncludeInactive };

namespace detail {
template <class T>
const std::vector<World::Match>& Matching() {
    return World::Current().Matching(typeid(T), [](Component* each) -> void* { return dynamic_cast<T*>(each); });
}
}  // namespace detail

/// The oldest component that is a `T` (a class or an interface); null when there is none. Cheap enough for every frame.
template <class T>
T* Find(Search search = Search::ActiveOnly) {
    for (const auto& match : detail::Matching<T>()) {
        if (World::IsSearchable(*match.component, search == Search::IncludeInactive))
            return static_cast<T*>(match.cast);
    }
    return nullptr;
}

template <class T>
std::vector<T*> FindAll(Search search = Search::ActiveOnly) {
    std::vector<T*> all;
    for (const auto& match : detail::Matching<T>()) {
        if (World::IsSearchable(*match.component, search == Search::IncludeInactive)) {
            all.push_back(static_cast<T*>(match.cast));
        }
    }
    return all;
}

/// Gives a component a static accessor. The oldest live instance is the registered one, from the moment it is added.
///
///     class AudioController : public engine::Component, public engine::Single<AudioController>
template <class T>
class Single {
public:
    static T* TryInstance() {
        const auto& matches = detail::Matching<T>();
        return matches.empty() ? nullptr : static_cast<T*>(matches.front().cast);
    }

    static T& Instance() {
        T* instance = TryInstance();
        if (!instance) ThrowMissing(typeid(T*));
        return *instance;
    }

protected:
    /// False for a later copy, which then stays inert or destroys itself.
    bool IsInstance() const { return TryInstance() == this; }
};

}  // namespace engine
