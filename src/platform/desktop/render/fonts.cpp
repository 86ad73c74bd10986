/*
 * Turns text into glyphs with HarfBuzz, and glyphs into coverage masks with FreeType. `Shape` cuts
 * a text into runs that share a font and shapes them one by one; `Rasterise` takes one glyph of
 * the result and draws its outline at a given size and place. Both reach a font through `Open`,
 * which loads it once. A glyph's index means something only together with the font number beside
 * it.
 */
#include "platform/desktop/render/fonts.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb.h>

#include "engine/log.h"
#include "platform/desktop/handle.h"

namespace platform::render {
namespace {

struct FontFile {
    const char* path;
    float emboldening;  ///< in ems: brings a light fallback nearer to the weight of the main typeface
};

// In order of preference. The position in this list is the font number that a `Glyph` carries, and
// it also picks the emboldening.
constexpr FontFile FONT_FILES[] = {
    {"/usr/share/fonts/opentype/mplus/Mplus2-ExtraBold.otf", 0},
    {"/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf", 0.015f},
    {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", 0.04f},
    {"/usr/share/fonts/truetype/noto/NotoSansSymbols-Bold.ttf", 0},
    {"/usr/share/fonts/truetype/noto/NotoSansSymbols2-Regular.ttf", 0},
};

constexpr float SUBPIXELS = 64;      // of an outline's coordinates
constexpr float MATRIX_ONE = 65536;  // of a matrix's

/// Joiners, direction marks and variation selectors, which shaping hides.
bool IsInvisible(char32_t code) {
    return code == '\n' || (code >= 0x200B && code <= 0x200F) || (code >= 0xFE00 && code <= 0xFE0F) || code == 0xFEFF;
}

}  // namespace

/// A font that could not be opened has no face, and no glyphs.
struct Fonts::Font {
    Handle<FT_FaceRec, FT_Done_Face> face;
    Handle<hb_font_t, hb_font_destroy> shaper;
    float unitsPerEm;
};

Fonts::Fonts() : fonts(std::size(FONT_FILES)) {
    FT_Library opened = nullptr;
    if (FT_Init_FreeType(&opened) == 0) library.reset(opened, FT_Done_FreeType);
}

// Defined where `Font` is complete. Members are destroyed in reverse order, so the faces go before
// the library that made them.
Fonts::~Fonts() = default;

Fonts::Font& Fonts::Open(int font) {
    if (fonts[font]) return *fonts[font];
    const char* path = FONT_FILES[font].path;
    FT_Face face = nullptr;
    if (FT_New_Face(library.get(), path, 0, &face) != 0) engine::log::Error("Cannot open the font {}", path);
    // For a file that cannot be read, HarfBuzz gives an empty blob, and from it a font without
    // glyphs. `FontFor` then passes on to the next font, and the entry stays, so the file is not
    // tried again.
    const Handle<hb_blob_t, hb_blob_destroy> file(hb_blob_create_from_file(path));
    const Handle<hb_face_t, hb_face_destroy> tables(hb_face_create(file.get(), 0));

    fonts[font] = std::make_unique<Font>();
    fonts[font]->face.reset(face);
    // HarfBuzz objects are counted, and the new font keeps its own hold on the tables. Its scale
    // starts at the units per em, so lengths come out in font units.
    fonts[font]->shaper.reset(hb_font_create(tables.get()));
    fonts[font]->unitsPerEm = float(hb_face_get_upem(tables.get()));
    return *fonts[font];
}

int Fonts::FontFor(char32_t code) {
    // What shaping hides needs no glyph, so no font is searched and nothing is reported missing.
    if (IsInvisible(code)) return 0;
    for (int font = 0; font < std::ssize(fonts); ++font) {
        hb_codepoint_t glyph;
        if (hb_font_get_nominal_glyph(Open(font).shaper.get(), code, &glyph)) return font;
    }
    if (missing.insert(code).second) engine::log::Error("Missing glyph U+{:04X}", std::uint32_t{code});
    return 0;
}

std::vector<Glyph> Fonts::Shape(std::u32string_view text) {
    std::vector<Glyph> glyphs;
    for (int from = 0, to = 0; from < std::ssize(text); from = to) {
        // A run holds at least this character, so the loop always moves on. Fonts 0, 0, 1, 0 give
        // the runs [0, 2), [2, 3) and [3, 4).
        const int font = FontFor(text[from]);
        while (to < std::ssize(text) && FontFor(text[to]) == font) ++to;
        ShapeRun(text, from, to, font, glyphs);
    }
    return glyphs;
}

void Fonts::ShapeRun(std::u32string_view text, int from, int to, int font, std::vector<Glyph>& glyphs) {
    // Letters are coloured and lifted one by one, so they must not merge.
    constexpr hb_feature_t NO_LIGATURES{HB_TAG('l', 'i', 'g', 'a'), 0, 0, HB_FEATURE_GLOBAL_END};
    const Font& opened = Open(font);
    const Handle<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    // The buffer gets the whole text with the run marked in it, so clusters count from the start
    // of the text and serve as `letter` without an offset.
    hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const std::uint32_t*>(text.data()), int(text.size()), from,
                        to - from);
    // Set before the guess, which fills in only what is still unset and could choose right to left
    // from the script.
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(opened.shaper.get(), buffer.get(), &NO_LIGATURES, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), &count);
    const auto ems = [&](int x, int y) { return Vec2{float(x), float(y)} / opened.unitsPerEm; };
    for (unsigned i = 0; i < count; ++i) {
        hb_glyph_extents_t ink{};
        hb_font_get_glyph_extents(opened.shaper.get(), infos[i].codepoint, &ink);
        // The bearing is the top left corner with y up, so the height is negative: a bearing of
        // 700 and a height of -700 span 0 to 700.
        const Rect box{ems(ink.x_bearing, ink.y_bearing + ink.height), ems(ink.x_bearing + ink.width, ink.y_bearing)};
        // The ink grows by the emboldening, to leave `Rasterise` room for it. An empty box must
        // stay empty, or a space would get an area to draw.
        glyphs.push_back({font, infos[i].codepoint, int(infos[i].cluster), places[i].x_advance / opened.unitsPerEm,
                          ems(places[i].x_offset, places[i].y_offset),
                          box.IsEmpty() ? box : box.Grown(FONT_FILES[font].emboldening)});
    }
}

Coverage Fonts::Rasterise(const Glyph& glyph, Vec2 origin, Vec2 pixelsPerEm) {
    const Font& font = Open(glyph.font);
    if (!font.face || FT_Load_Glyph(font.face.get(), glyph.index, FT_LOAD_NO_SCALE) != 0) return {};
    FT_Outline& outline = font.face->glyph->outline;
    // FreeType thickens an outline towards the right and the top, so half is taken back to centre
    // it. In a font of 1000 units, 0.015 em gives an `extra` of 15 and a shift of -7.
    if (const FT_Pos extra = std::lround(FONT_FILES[glyph.font].emboldening * font.unitsPerEm)) {
        FT_Outline_Embolden(&outline, extra);
        FT_Outline_Translate(&outline, -extra / 2, -extra / 2);
    }
    const Affine toPixels{pixelsPerEm.x, 0, 0, -pixelsPerEm.y, origin};
    Coverage coverage{PixelRect::Around(toPixels.Bounds(glyph.ink))};
    const PixelRect area = coverage.area;
    if (area.IsEmpty()) return {};

    // One matrix takes font units to 64ths of a pixel. At 32 pixels per em and 1000 units, the
    // factor is 32 * 64 / 1000 = 2.048, stored as 134218.
    const Vec2 scale = pixelsPerEm * (SUBPIXELS * MATRIX_ONE / font.unitsPerEm);
    const FT_Matrix matrix{std::lround(scale.x), 0, 0, std::lround(scale.y)};
    FT_Outline_Transform(&outline, &matrix);
    // FreeType measures up from the bottom of the bitmap: an origin at y 20.25 in an area that
    // ends at 24 lies 3.75 pixels up, or 240.
    FT_Outline_Translate(&outline, std::lround((origin.x - area.left) * SUBPIXELS),
                         std::lround((area.bottom - origin.y) * SUBPIXELS));

    coverage.values.resize(std::size_t(area.Width()) * area.Height());
    // A positive pitch tells FreeType that the first row in memory is the top one.
    const FT_Bitmap bitmap{.rows = unsigned(area.Height()),
                           .width = unsigned(area.Width()),
                           .pitch = area.Width(),
                           .buffer = coverage.values.data(),
                           .num_grays = 256,
                           .pixel_mode = FT_PIXEL_MODE_GRAY};
    FT_Outline_Get_Bitmap(library.get(), &outline, &bitmap);
    return coverage;
}

}  // namespace platform::render
