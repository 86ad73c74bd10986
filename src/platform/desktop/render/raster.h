#pragma once

#include <memory>
#include <vector>

#include "engine/draw_list.h"
#include "platform/desktop/render/pixels.h"

namespace platform::render {

using engine::Affine;
using engine::Rect;
using engine::Vec2;

struct Extent {
    int width = 0;
    int height = 0;

    bool operator==(const Extent&) const = default;
    int Area() const { return width * height; }
    Vec2 AsVec2() const { return {float(width), float(height)}; }
};

/// Whole pixels, y down, without the right and bottom edges.
struct PixelRect {
    int left = 0, top = 0, right = 0, bottom = 0;

    /// The pixels whose centres lie inside `rect`.
    static PixelRect Nearest(Rect rect);
    /// Every pixel that `rect` touches.
    static PixelRect Around(Rect rect);

    PixelRect Intersection(PixelRect other) const;
    bool IsEmpty() const { return right <= left || bottom <= top; }
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};

/// A picture in memory. It has a clear margin, so that filtering needs no bounds checks and smooths its edges.
class Raster {
public:
    static constexpr int MARGIN = 2;

    explicit Raster(Extent size);

    Extent Size() const { return size; }
    PixelRect Bounds() const { return {0, 0, size.width, size.height}; }
    int Stride() const { return size.width + 2 * MARGIN; }
    std::size_t Bytes() const { return pixels.size() * sizeof(Pixel); }
    Pixel* Row(int y) { return pixels.data() + (y + MARGIN) * Stride() + MARGIN; }
    const Pixel* Row(int y) const { return pixels.data() + (y + MARGIN) * Stride() + MARGIN; }
    /// The first pixel of the margin.
    const Pixel* Storage() const { return pixels.data(); }

    void Clear(Pixel color);
    void MakeGrey();

    /// A target's own copy of the pixels (a texture), which ends with the raster.
    mutable std::shared_ptr<void> upload;

private:
    Extent size;
    std::vector<Pixel> pixels;
};

/// From rows of R, G, B, A bytes that are not premultiplied.
Raster FromRgba(const std::uint8_t* bytes, Extent size);

Raster Resized(Raster source, Extent size);

/// Keeps corners of `border` pixels as they are and stretches the rest.
Raster Sliced(const Raster& source, Extent size, Vec2 border);

/// Only the share of a full turn that a hand sweeps clockwise from 12 o'clock.
Raster Swept(const Raster& source, float share);

}  // namespace platform::render
