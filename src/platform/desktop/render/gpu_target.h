#pragma once

#include <SDL_render.h>

#include "platform/desktop/render/target.h"

namespace platform::render {

/// Draws textured triangles through an accelerated SDL renderer, which must outlive every raster drawn with it.
class GpuTarget : public Target {
public:
    explicit GpuTarget(SDL_Renderer& device) : device(device) {}

    /// Whether the renderer can blend premultiplied colours.
    static bool Supports(SDL_Renderer& device);

    Extent Size() const override;
    void Clear() override;
    void Draw(const Sprite& sprite) override;
    void Draw(const RoundedBox& box) override;

private:
    SDL_Texture* TextureOf(const Raster& raster);
    void Clip(PixelRect clip);

    SDL_Renderer& device;
};

}  // namespace platform::render
