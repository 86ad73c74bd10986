#pragma once

#include "platform/desktop/render/raster.h"

namespace platform::render {

/// A raster placed on the screen.
struct Sprite {
    const Raster& raster;
    Affine toScreen;  ///< from the raster's pixels
    Rect shown;       ///< the part of the raster to draw
    Pixel tint;
    PixelRect clip;

    /// `shown`, with the half pixel over which filtering fades out each edge that is not cut.
    Rect Footprint() const {
        const Vec2 size = raster.Size().AsVec2();
        return {
            {shown.min.x > 0 ? shown.min.x : -0.5f, shown.min.y > 0 ? shown.min.y : -0.5f},
            {shown.max.x < size.x ? shown.max.x : size.x + 0.5f, shown.max.y < size.y ? shown.max.y : size.y + 0.5f}};
    }
};

/// An upright rounded rectangle, in pixels. The radius is at most half of the shorter side.
struct RoundedBox {
    Rect rect;
    float radius;
    float outlineWidth;
    Pixel top, bottom, outline;
    PixelRect clip;

    Pixel FillAt(float y) const { return Mix(top, bottom, Weight((y - rect.min.y) / rect.Size().y)); }
};

/// What the renderer draws on: the processor's memory or a graphics card. Clips lie inside it.
class Target {
public:
    virtual ~Target() = default;

    virtual Extent Size() const = 0;
    virtual void Clear() = 0;
    virtual void Draw(const Sprite& sprite) = 0;
    virtual void Draw(const RoundedBox& box) = 0;
};

}  // namespace platform::render
