#pragma once

#include <memory>
#include <set>
#include <string_view>

#include "platform/desktop/render/raster.h"

struct FT_LibraryRec_;

namespace platform::render {

/// A glyph of one of the fonts. Lengths are in ems, y up.
struct Glyph {
    int font = 0;
    unsigned index = 0;
    int letter = 0;  ///< the position in its text of the character that it shows
    float advance = 0;
    Vec2 offset;
    Rect ink;  ///< about its origin; empty for a space
};

/// How much of each pixel a glyph covers, from 0 to 255.
struct Coverage {
    PixelRect area;
    std::vector<std::uint8_t> values;
};

/// The game's typeface and its fallbacks: each character comes from the first that has it. A font is opened when it is
/// first needed.
class Fonts {
public:
    Fonts();
    ~Fonts();

    /// With kerning. A character that no font has is logged once.
    std::vector<Glyph> Shape(std::u32string_view text);
    /// `origin` is a point of the baseline, in pixels with y down.
    Coverage Rasterise(const Glyph& glyph, Vec2 origin, Vec2 pixelsPerEm);

private:
    struct Font;

    Font& Open(int font);
    int FontFor(char32_t code);
    void ShapeRun(std::u32string_view text, int from, int to, int font, std::vector<Glyph>& glyphs);

    std::shared_ptr<FT_LibraryRec_> library;
    std::vector<std::unique_ptr<Font>> fonts;
    std::set<char32_t> missing;
};

}  // namespace platform::render
