#pragma once

#include <SDL_events.h>

#include <map>

#include "engine/world.h"

namespace platform {

/// Translates a window's events into the world's input, pause and quit.
class WindowEvents {
public:
    explicit WindowEvents(SDL_Window& window) : window(window) {}

    void Handle(const SDL_Event& event, engine::World& world);

private:
    void HandleWindow(const SDL_WindowEvent& event, engine::World& world);
    void HandleKey(const SDL_KeyboardEvent& event, engine::World& world);
    void HandleMouse(const SDL_Event& event, engine::World& world);
    void HandleFinger(const SDL_TouchFingerEvent& event, engine::World& world);
    void ToggleFullscreen();
    /// From window points, which are not pixels on a dense display.
    engine::Vec2 ToCanvas(int x, int y, const engine::World& world) const;

    SDL_Window& window;
    std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> fingerPointers;
    int lastPointer = 0;  ///< the mouse is pointer 0
    bool focused = true;
};

}  // namespace platform
