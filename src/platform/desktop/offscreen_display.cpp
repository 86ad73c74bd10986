/*
 * Draws frames into memory in place of a window. Each presented frame is rendered into one raster
 * and kept, and both kinds of picture are read back from that raster. `Capture` copies the pixels
 * as the last render left them, while `SavePng` first draws the kept frame again, and so replaces
 * what a later `Capture` returns.
 */
#include <SDL_image.h>

#include "platform/desktop/display.h"
#include "platform/desktop/render/renderer.h"
#include "platform/desktop/render/software_target.h"
#include "platform/desktop/render/surface.h"

namespace platform {
namespace {

/// Presents frames as the window would. A picture that is asked for is drawn again at full quality, so that it does
/// not depend on the frames before it.
class MemoryDisplay : public OffscreenDisplay {
public:
    MemoryDisplay(const engine::Assets& assets, render::Extent size) : renderer(assets), screen(size), target(screen) {}

    engine::Vec2 PixelSize() const override { return screen.Size().AsVec2(); }

    void Present(const engine::DrawList& frame) override {
        lastFrame = frame;
        renderer.Render(frame, target, render::Quality::Live);
    }

    engine::Bitmap Capture() const override {
        const auto [width, height] = screen.Size();
        engine::Bitmap bitmap{width, height, std::vector<std::uint8_t>(screen.Size().Area() * sizeof(render::Pixel))};
        // Reading the source as XRGB ignores its top byte, so each pixel of the bitmap comes out
        // opaque.
        SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_XRGB8888, screen.Row(0),
                          screen.Stride() * sizeof(render::Pixel), SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(),
                          width * sizeof(render::Pixel));
        return bitmap;
    }

    bool SavePng(const std::filesystem::path& file) const override {
        renderer.Render(lastFrame, target, render::Quality::Still);
        const render::Surface surface = render::SurfaceOf(screen);
        return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
    }

private:
    mutable render::Renderer renderer;
    mutable render::Raster screen;
    // Built from `screen`, so it must be declared after it: members are initialised in the order
    // of their declaration.
    mutable render::SoftwareTarget target;
    engine::DrawList lastFrame;
};

}  // namespace

std::unique_ptr<OffscreenDisplay> OpenOffscreenDisplay(const engine::Assets& assets, int width, int height) {
    // At least one pixel each way: 0 by -5 becomes 1 by 1.
    return std::make_unique<MemoryDisplay>(assets, render::Extent{std::max(width, 1), std::max(height, 1)});
}

}  // namespace platform
