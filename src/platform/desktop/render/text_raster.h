#pragma once

#include <span>

#include "platform/desktop/render/text_layout.h"

namespace platform::render {

/// What of a run of glyphs to draw.
struct TextPaint {
    engine::Color outline;
    float outlineWidth = 0;  ///< how far it reaches beyond the glyphs, in canvas units
    bool hasFaces = true;
};

/// The part `area` of a layout, as a raster of `size`.
Raster RasteriseText(std::span<const PlacedGlyph> glyphs, const TextPaint& paint, Rect area, Extent size, Fonts& fonts);

}  // namespace platform::render
