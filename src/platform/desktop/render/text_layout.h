#pragma once

#include "engine/draw_list.h"
#include "platform/desktop/render/fonts.h"

namespace platform::render {

/// A glyph in its place, in canvas units about the centre of its text's box.
struct PlacedGlyph {
    Glyph glyph;
    Vec2 origin;
    float size;
    engine::Color color;
    bool struck;

    /// The line through it, when it is struck.
    Rect Strike() const;
    Rect Bounds() const;
};

/// A text broken into lines and shrunk into its box. It is the same at every resolution.
struct TextLayout {
    std::vector<PlacedGlyph> glyphs;  ///< only those that show
    Rect bounds;                      ///< around their ink, without the outline
    bool fits = true;
};

TextLayout LayOut(const engine::TextShape& shape, Fonts& fonts);

}  // namespace platform::render
