/*
 * Opens the application's window, feeds its events to the world and shows finished frames.
 * DesktopWindow starts SDL's video, creates the window hidden, picks a way of drawing and only
 * then shows it. PumpEvents first waits until a frame is due, or for an event while the window is
 * out of sight or the world is paused, and then handles what has queued up. Present sends the
 * frame through one renderer to either a graphics card target or a raster in memory that is copied
 * to the window.
 */
#include <SDL.h>

#include <chrono>
#include <thread>

#include "engine/log.h"
#include "platform/desktop/display.h"
#include "platform/desktop/render/gpu_target.h"
#include "platform/desktop/render/renderer.h"
#include "platform/desktop/render/software_target.h"
#include "platform/desktop/render/surface.h"
#include "platform/desktop/window_events.h"

namespace platform {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr render::Extent SMALL_WINDOW{1280, 720}, SMALLEST_WINDOW{640, 360};
constexpr float SHARE_OF_DESKTOP = 0.8f;
constexpr const char* ICON = "icons/app";
constexpr render::Extent ICON_SIZE{128, 128};
/// A signal does not end the wait for an event, so the wait is short.
constexpr int IDLE_WAIT_MS = 250;
/// Some desktops stop waiting for the refresh while the window is covered.
constexpr int FASTEST_REFRESH = 360;

/// SDL's video subsystem, on a display that a person can see.
class Video {
public:
    Video() {
        // A driver that has been chosen from outside is left as it is.
        const bool isChosen = SDL_GetHint(SDL_HINT_VIDEODRIVER);
        // Left alone, SDL would settle for a driver that shows nothing.
        if (!isChosen) SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
        // Touches then arrive only as touch events, and not a second time as mouse events.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        // The click that brings the window to the front also counts as a click inside it.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            throw std::runtime_error(fmt::format("there is no display to open a window on ({})", SDL_GetError()));
        }
    }
    Video(const Video&) = delete;
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

/// Without a graphics card, OpenGL is emulated: slow to start, and slower than our own compositing.
bool WantsGpu() {
    // An explicit choice of render driver overrides the search for a device.
    if (const char* chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER)) return std::string_view(chosen) != "software";
    // With an error code, exists() reports a failed lookup as false instead of throwing.
    std::error_code ignored;
    return std::ranges::any_of(std::array{"/dev/dri/renderD128", "/dev/nvidiactl", "/dev/dxg"},
                               [&](const char* device) { return std::filesystem::exists(device, ignored); });
}

render::Extent FirstSize() {
    SDL_Rect desktop{};
    SDL_GetDisplayUsableBounds(0, &desktop);
    // How many times the small window fits into the desktop; 0 when the desktop's size could not
    // be read.
    const float room = std::min(float(desktop.w) / SMALL_WINDOW.width, float(desktop.h) / SMALL_WINDOW.height);
    // On 1920 by 1080 there is room for 1.5, and 80% of that gives a scale of 1.2. On 1366 by 768
    // that share would be about 0.85, so the window keeps its full 1280 by 720. A desktop smaller
    // than that is filled as far as the proportions allow.
    const float scale = room > 0 ? std::max(room * SHARE_OF_DESKTOP, std::min(room, 1.f)) : 1;
    return {int(SMALL_WINDOW.width * scale), int(SMALL_WINDOW.height * scale)};
}

SDL_Window* Create(const std::string& title, bool fullscreen) {
    const render::Extent size = FirstSize();
    // Hidden at first, so that the window appears with its icon and smallest size already set.
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
    if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height, flags);
    if (!window) throw std::runtime_error(fmt::format("cannot open a window ({})", SDL_GetError()));
    return window;
}

void SetIcon(SDL_Window& window, const engine::Assets& assets) {
    const render::SvgPictures pictures(assets);
    if (!pictures.Exists(ICON)) return;
    render::Raster icon = pictures.Rasterise(ICON, ICON_SIZE);
    // This format keeps the alpha, which SurfaceOf leaves out by default, so the icon stays
    // transparent around its shape.
    SDL_SetWindowIcon(&window, render::SurfaceOf(icon, SDL_PIXELFORMAT_ARGB8888).get());
}

/// Draws with the graphics card where there is one, and otherwise composites in memory and copies the result.
class DesktopWindow : public Window {
public:
    DesktopWindow(const engine::Assets& assets, const std::string& title, bool fullscreen)
        : window(Create(title, fullscreen)), events(*window), renderer(assets) {
        if (WantsGpu()) OpenGpu();
        // Keeps SDL from passing the window's surface through a renderer of its own. The hint has
        // to be set before the surface is first asked for, which happens in PresentFromMemory.
        if (!gpu && std::string_view(SDL_GetCurrentVideoDriver()) == "x11") {
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        }
        SDL_SetWindowMinimumSize(window.get(), SMALLEST_WINDOW.width, SMALLEST_WINDOW.height);
        SetIcon(*window, assets);
        SDL_ShowWindow(window.get());
        engine::log::Info("Window on {}, drawn by the {}", SDL_GetCurrentVideoDriver(),
                          gpu ? "graphics card" : "processor");
    }

    engine::Vec2 PixelSize() const override {
        render::Extent size;
        SDL_GetWindowSizeInPixels(window.get(), &size.width, &size.height);
        // At least one pixel each way, even when SDL reports none.
        return {float(std::max(size.width, 1)), float(std::max(size.height, 1))};
    }

    bool IsVisible() const override {
        return !(SDL_GetWindowFlags(window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
    }

    void PumpEvents(engine::World& world) override {
        if (IsVisible() && !world.IsPaused()) {
            // With vsync, presenting already waits for the screen, and this is only an upper
            // limit. The target rate is raised to at least 1 because WaitForFrame divides by it.
            WaitForFrame(hasVsync ? FASTEST_REFRESH : std::max(world.time.targetFrameRate, 1));
        } else {
            // Given no place to put it, SDL leaves the event in the queue for the loop below.
            SDL_WaitEventTimeout(nullptr, IDLE_WAIT_MS);
        }
        world.screen.pixels = PixelSize();
        for (SDL_Event event; SDL_PollEvent(&event);) {
            // Window events may change the size, so it is read again before the event is handled,
            // and later events see the new one.
            if (event.type == SDL_WINDOWEVENT) world.screen.pixels = PixelSize();
            events.Handle(event, world);
        }
    }

    void Present(const engine::DrawList& frame) override { gpu ? PresentByGpu(frame) : PresentFromMemory(frame); }

private:
    void OpenGpu() {
        gpu.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
        // A card that cannot do what GpuTarget needs is given up, and frames are then composited
        // in memory.
        if (gpu && !render::GpuTarget::Supports(*gpu)) gpu.reset();
        SDL_RendererInfo info{};
        // The flag given above is only a request, so the renderer is asked what it really does.
        hasVsync = gpu && SDL_GetRendererInfo(gpu.get(), &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
    }

    void WaitForFrame(int framesPerSecond) {
        std::this_thread::sleep_until(nextFrame);
        const auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) / framesPerSecond;
        // Counting from the planned time rather than the actual one keeps the rate steady: at 60
        // frames a second, waking 1 ms late does not delay the next frame. After a long stall the
        // present time wins, so missed frames are not made up for in a burst.
        nextFrame = std::max(nextFrame + period, SteadyClock::now());
    }

    void PresentByGpu(const engine::DrawList& frame) {
        render::GpuTarget target(*gpu);
        renderer.Render(frame, target, render::Quality::Live);
        SDL_RenderPresent(gpu.get());
    }

    void PresentFromMemory(const engine::DrawList& frame) {
        // Asked for in every frame, since a surface obtained earlier is no longer valid once the
        // window has been resized.
        SDL_Surface* shown = SDL_GetWindowSurface(window.get());
        if (!shown) return;
        if (const render::Extent size{shown->w, shown->h}; screen.Size() != size) screen = render::Raster(size);
        render::SoftwareTarget target(screen);
        renderer.Render(frame, target, render::Quality::Live);
        // The blit also converts the pixels to the window's own format.
        SDL_BlitSurface(render::SurfaceOf(screen).get(), nullptr, shown, nullptr);
        SDL_UpdateWindowSurface(window.get());
    }

    // Members are built in this order and destroyed in reverse, so video starts before the window
    // exists and ends after it has gone, and the same holds for the window and `gpu`.
    Video video;
    Handle<SDL_Window, SDL_DestroyWindow> window;
    Handle<SDL_Renderer, SDL_DestroyRenderer> gpu;
    WindowEvents events;
    render::Renderer renderer;  ///< after `gpu`, because it owns textures
    render::Raster screen{render::Extent{}};
    bool hasVsync = false;
    SteadyClock::time_point nextFrame;
};

}  // namespace

// Names no parent window, so it can also report that none could be opened.
void ShowProblem(const std::string& title, const std::string& text) {
    // Without a display this returns at once.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

// Throws std::runtime_error when there is no display or the window cannot be created.
std::unique_ptr<Window> OpenWindow(const engine::Assets& assets, const std::string& title, bool fullscreen) {
    return std::make_unique<DesktopWindow>(assets, title, fullscreen);
}

}  // namespace platform
