/*
 * Paints placed glyphs into a raster, with an outline if one is wanted. Faces maps the layout's
 * area to pixels and paints each glyph and its strike line. For an outline, Dilation grows the
 * alpha of those faces by the outline's width, the result is painted in the outline's colour, and
 * the faces are blended over it. That order matters, because the grown shape is filled and would
 * cover the faces.
 */
#include "platform/desktop/render/text_raster.h"

#include "platform/desktop/render/software_target.h"

namespace platform::render {
namespace {

constexpr unsigned SOLID = 255;

void Paint(Raster& raster, const Coverage& coverage, Pixel color) {
    // A glyph or an outline may reach beyond the raster, so only the common part is painted, while
    // `values` is still indexed from the coverage's own corner.
    const PixelRect area = coverage.area.Intersection(raster.Bounds());
    for (int y = area.top; y < area.bottom; ++y) {
        const std::uint8_t* values = coverage.values.data() + (y - coverage.area.top) * coverage.area.Width();
        Pixel* row = raster.Row(y);
        for (int x = area.left; x < area.right; ++x) {
            const unsigned value = values[x - coverage.area.left];
            if (value != 0) row[x] = Over(Scaled(color, WeightOfByte(value)), row[x]);
        }
    }
}

/// Grows a shape by a radius, by stamping a disc on every pixel of its edge. Unlike a stroked path, this leaves no
/// holes in dots and narrow counters.
class Dilation {
public:
    Dilation(Extent size, float radius)
        : reach(int(std::ceil(radius)) + 1),
          side(2 * reach + 1),
          grown{{-reach, -reach, size.width + reach, size.height + reach}} {
        grown.values.resize(std::size_t(grown.area.Width()) * grown.area.Height());
        for (int y = -reach; y <= reach; ++y) {
            for (int x = -reach; x <= reach; ++x) {
                // How far inside the radius each pixel lies, in 255ths and at most one pixel
                // either way. Stamp adds the alpha of the shape's pixel: at exactly the radius, an
                // alpha of 128 yields 128, and one pixel farther out even 255 yields 0.
                disc.push_back(std::int16_t(std::clamp(radius - std::sqrt(float(x * x + y * y)), -1.f, 1.f) * SOLID));
            }
        }
    }

    // The result lives in this object and builds up from call to call, so each shape needs a
    // Dilation of its own.
    const Coverage& Of(const Raster& shape) {
        const int stride = shape.Stride();
        for (int y = 0; y < shape.Size().height; ++y) {
            const Pixel* pixel = shape.Row(y);
            for (int x = 0; x < shape.Size().width; ++x, ++pixel) {
                if (*pixel == 0) continue;
                // Solid all around, so this is no edge, and the discs of the edge pixels do the
                // growing. On the raster's border this reads one pixel beyond it, so the storage
                // needs a margin there.
                if ((*pixel & pixel[-1] & pixel[1] & pixel[-stride] & pixel[stride]) >> 24 == SOLID) {
                    *At(x, y) = SOLID;
                } else {
                    Stamp(x, y, int(*pixel >> 24));
                }
            }
        }
        return grown;
    }

private:
    std::uint8_t* At(int x, int y) { return &grown.values[(y + reach) * grown.area.Width() + x + reach]; }

    /// The more of a pixel the shape covers, the farther out its edge lies, and so the larger its disc.
    void Stamp(int x, int y, int covered) {
        const std::int16_t* slack = disc.data();
        for (int row = y - reach, length = side; row <= y + reach; ++row, slack += length) {
            std::uint8_t* values = At(x - reach, row);
            for (int i = 0; i < length; ++i)
                values[i] = std::max<int>(values[i], std::min<int>(slack[i] + covered, SOLID));
        }
    }

    // Declared before `grown`, whose initialiser reads `reach`.
    const int reach, side;
    std::vector<std::int16_t> disc;
    Coverage grown;
};

Raster Faces(std::span<const PlacedGlyph> glyphs, Rect area, Extent size, Fonts& fonts) {
    const Vec2 scale{size.width / area.Size().x, size.height / area.Size().y};
    // Turns y around: the area's top edge, `max.y`, becomes row 0.
    const Affine toPixels{scale.x, 0, 0, -scale.y, {-area.min.x * scale.x, area.max.y * scale.y}};
    Raster raster(size);
    for (const PlacedGlyph& placed : glyphs) {
        const Pixel color = Premultiplied(placed.color);
        Vec2 origin = toPixels(placed.origin);
        origin.y = std::round(origin.y);  // keeps the feet of the letters sharp
        Paint(raster, fonts.Rasterise(placed.glyph, origin, scale * placed.size), color);
        if (!placed.struck) continue;
        SoftwareTarget(raster).Draw(
            RoundedBox{toPixels.Bounds(placed.Strike()), 0, 0, color, color, 0, raster.Bounds()});
    }
    return raster;
}

}  // namespace

// The area must have a width and a height, since the scales divide by them.
Raster RasteriseText(std::span<const PlacedGlyph> glyphs, const TextPaint& paint, Rect area, Extent size,
                     Fonts& fonts) {
    Raster faces = Faces(glyphs, area, size, fonts);
    if (paint.outlineWidth <= 0) return faces;

    Raster outlined(size);
    const float radius = paint.outlineWidth * std::min(size.width / area.Size().x, size.height / area.Size().y);
    // The Dilation is a temporary, but it lasts until Paint has returned.
    Paint(outlined, Dilation(size, radius).Of(faces), Premultiplied(paint.outline));
    if (paint.hasFaces) {
        for (int y = 0; y < size.height; ++y) BlendRow(outlined.Row(y), faces.Row(y), size.width, OPAQUE_WHITE);
    }
    return outlined;
}

}  // namespace platform::render
