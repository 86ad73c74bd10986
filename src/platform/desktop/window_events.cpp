/*
 * Sorts SDL events by type: quitting goes straight to the world, and typed text straight to its
 * input. Mouse and touch positions are first brought to canvas coordinates, then sent on as
 * presses, moves and releases. Touches also need state between events, since a finger keeps the
 * pointer number given at its press until its release. Focus is remembered too, and decides
 * together with the window's flags whether the world is paused.
 */
#include "platform/desktop/window_events.h"

#include "engine/input.h"

namespace platform {

void WindowEvents::Handle(const SDL_Event& event, engine::World& world) {
    switch (event.type) {
        case SDL_QUIT:
            return world.RequestQuit();
        case SDL_WINDOWEVENT:
            return HandleWindow(event.window, world);
        case SDL_KEYDOWN:
            return HandleKey(event.key, world);
        case SDL_TEXTINPUT:
            return world.input->Type(event.text.text);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEWHEEL:
            return HandleMouse(event, world);
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            return HandleFinger(event.tfinger, world);
    }
}

void WindowEvents::HandleWindow(const SDL_WindowEvent& event, engine::World& world) {
    if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) focused = true;
    if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) focused = false;
    // Read from the window at each window event, so the order of the minimise and focus events
    // does not matter: focus gained while the flag is still set leaves the world paused.
    const bool minimised = SDL_GetWindowFlags(&window) & SDL_WINDOW_MINIMIZED;
    // Desktops repeat these events and mix their order; the game hears one pause and one resume.
    if (const bool away = !focused || minimised; away != world.IsPaused()) world.SetPaused(away);
}

void WindowEvents::HandleKey(const SDL_KeyboardEvent& event, engine::World& world) {
    const SDL_Keycode key = event.keysym.sym;
    if (key == SDLK_BACKSPACE) world.input->Type("\b");
    // Backspace comes before this line, so holding it keeps deleting; the keys below act once per
    // press, or a held F11 would flicker between modes.
    if (event.repeat) return;
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) world.input->Type("\n");
    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) world.input->Back();
    if (key == SDLK_F11) ToggleFullscreen();
}

void WindowEvents::HandleMouse(const SDL_Event& event, engine::World& world) {
    engine::Input& input = *world.input;
    if (event.type == SDL_MOUSEMOTION) {
        if (event.motion.state & SDL_BUTTON_LMASK) input.Move(ToCanvas(event.motion.x, event.motion.y, world));
    } else if (event.type == SDL_MOUSEWHEEL) {
        const SDL_MouseWheelEvent& wheel = event.wheel;
        // Scrolling right counts like scrolling down: 1 up and 3 to the right give -2.
        input.Wheel(ToCanvas(wheel.mouseX, wheel.mouseY, world), wheel.preciseY - wheel.preciseX);
    } else if (event.button.button == SDL_BUTTON_LEFT) {
        const engine::Vec2 at = ToCanvas(event.button.x, event.button.y, world);
        event.type == SDL_MOUSEBUTTONDOWN ? input.Press(at) : input.Release(at);
    }
}

void WindowEvents::HandleFinger(const SDL_TouchFingerEvent& event, engine::World& world) {
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;  // a touchpad moves the mouse
    const engine::Vec2 at = world.screen.ToCanvas(engine::Vec2{event.x, event.y} * world.screen.pixels);
    const std::pair finger(event.touchId, event.fingerId);
    // Numbers start at 1 and are not reused, so a new touch is not mistaken for an earlier one.
    // The key includes the device, as finger ids are only distinct within one.
    if (event.type == SDL_FINGERDOWN) return world.input->Press(at, fingerPointers[finger] = ++lastPointer);

    const auto held = fingerPointers.find(finger);
    // A finger whose press was not recorded here has no pointer to move or release.
    if (held == fingerPointers.end()) return;
    if (event.type == SDL_FINGERMOTION) return world.input->Move(at, held->second);
    world.input->Release(at, held->second);
    fingerPointers.erase(held);
}

void WindowEvents::ToggleFullscreen() {
    // The desktop fullscreen flag contains this bit, so the test also recognises the mode set
    // below.
    const bool isFullscreen = SDL_GetWindowFlags(&window) & SDL_WINDOW_FULLSCREEN;
    SDL_SetWindowFullscreen(&window, isFullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

engine::Vec2 WindowEvents::ToCanvas(int x, int y, const engine::World& world) const {
    int width = 1, height = 1;
    SDL_GetWindowSize(&window, &width, &height);
    // The half aims at the middle of the point and makes the division a float one. In a window 800
    // points wide over 1600 pixels, x = 399 gives 399.5 / 800 * 1600 = 799.
    return world.screen.ToCanvas(engine::Vec2{(x + 0.5f) / width, (y + 0.5f) / height} * world.screen.pixels);
}

}  // namespace platform
