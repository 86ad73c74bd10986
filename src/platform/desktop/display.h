#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets.h"
#include "engine/draw_list.h"
#include "engine/world.h"

namespace platform {

/// Turns draw lists into pixels. A missing picture or glyph, and text that does not fit its box, are each logged once
/// as an error.
class Display {
public:
    virtual ~Display() = default;

    virtual engine::Vec2 PixelSize() const = 0;
    /// Draws a frame and shows it.
    virtual void Present(const engine::DrawList& frame) = 0;
};

/// A display in memory, drawn by the software renderer.
class OffscreenDisplay : public Display {
public:
    /// The last frame, exactly as it was presented.
    virtual engine::Bitmap Capture() const = 0;
    /// The last frame, with whatever was moving as sharp as if it stood still.
    virtual bool SavePng(const std::filesystem::path& file) const = 0;
};

std::unique_ptr<OffscreenDisplay> OpenOffscreenDisplay(const engine::Assets& assets, int width, int height);

/// The game's resizable window.
class Window : public Display {
public:
    /// Hands the world what has happened since the last call: its size, pointers, the wheel, typing, Escape as the
    /// back key, focus as pause, and closing or a termination signal as a quit request. While the window is
    /// minimised or the world is paused it sleeps until something happens, and otherwise until the next frame is due.
    virtual void PumpEvents(engine::World& world) = 0;
    virtual bool IsVisible() const = 0;
};

/// Tells the player of a problem that keeps the game from starting, in a box that waits until it is closed. A
/// player who started the game from an icon sees no terminal.
void ShowProblem(const std::string& title, const std::string& text);

/// Throws `std::runtime_error`, with one line for the player, when there is no display.
std::unique_ptr<Window> OpenWindow(const engine::Assets& assets, const std::string& title, bool fullscreen);

}  // namespace platform
