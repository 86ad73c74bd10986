/*
 * Breaks a text into lines, shrinks it until it fits its box, and places its glyphs about the
 * box's centre, with y pointing up. The constructor parses the markup and shapes the glyphs once;
 * after that only `scale` and `lines` change. Set tries one scale after another, breaking the
 * lines anew at each, and then places the lines of the last attempt from top to bottom. When
 * nothing fits, the text is still laid out at the smallest scale and marked as not fitting.
 */
#include "platform/desktop/render/text_layout.h"

#include <limits>

#include "platform/desktop/render/rich_text.h"

namespace platform::render {
namespace {

// In ems.
constexpr float LINE_HEIGHT = 1.1f, LINE_GAP = 0.12f, CAPITAL_HEIGHT = 0.73f;
constexpr float STRIKE_BOTTOM = 0.28f, STRIKE_TOP = 0.38f, STRIKE_OVERHANG = 0.04f;

constexpr float SHRINK_STEP = 0.03f, SMALLEST_SCALE = 0.05f;
// How far a text may exceed its box in either direction, in canvas units.
constexpr float TOLERANCE = 0.5f;

constexpr std::u32string_view NEVER_STARTS_LINE =
    U"、。，．・：；？！）」』】〉》ー～…々ぁぃぅぇぉっゃゅょァィゥェォッャュョ,.:;?!)%";
constexpr std::u32string_view NEVER_ENDS_LINE = U"（「『【〈《(";

Rect Union(Rect a, Rect b) {
    return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
            {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

bool IsSpace(char32_t code) {
    return code == ' ' || code == U'\u3000' || code == U'\u200B' || code == '\n';
}

/// Chinese and Japanese, which have no spaces between words.
bool BreaksAnywhere(char32_t code) {
    return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xF900 && code <= 0xFAFF) ||
           (code >= 0xFF00 && code <= 0xFF9F);
}

bool CanBreakBetween(char32_t before, char32_t after) {
    // A space stays at the end of the line before it, where it does not count towards the width.
    // This test comes first, so it also holds between Chinese or Japanese characters.
    if (IsSpace(after) || NEVER_STARTS_LINE.find(after) != NEVER_STARTS_LINE.npos) return false;
    // A hyphen before a digit does not break, which keeps "-5" together.
    if (IsSpace(before) || (before == '-' && after > '9')) return true;
    return (BreaksAnywhere(before) || BreaksAnywhere(after)) && NEVER_ENDS_LINE.find(before) == NEVER_ENDS_LINE.npos;
}

/// A run of glyphs, measured before any shrinking and without the spaces at its end.
struct Line {
    // The line covers the glyphs from `from` up to but not including `to`, where the next line
    // starts.
    std::size_t from = 0, to = 0;
    float width = 0;
    float size = 0;
};

// A '\n' ends a line in every mode, even None.
enum class Breaks { None, BetweenWords, InsideWordsToo };

/// Finds the lines and the scale at which a text fits, and puts its glyphs there.
class Typesetter {
public:
    Typesetter(const engine::TextShape& shape, Fonts& fonts)
        : shape(shape), letters(ParseRichText(shape.text, shape.style)) {
        constexpr float NO_LIMIT = std::numeric_limits<float>::infinity();
        // A side of zero or less sets no limit.
        room = {shape.box.x > 0 ? shape.box.x + TOLERANCE : NO_LIMIT,
                shape.box.y > 0 ? shape.box.y + TOLERANCE : NO_LIMIT};
        std::u32string codes;
        // One code for each letter, so a glyph's index into the shaped string is also an index
        // into `letters`.
        for (const Letter& letter : letters) codes += letter.code;
        glyphs = fonts.Shape(codes);
    }

    TextLayout Set() {
        const bool wraps = shape.style.wraps;
        // Words are cut only after shrinking to the smallest scale has failed; the second search
        // starts again from full size.
        const bool fits =
            ShrinkToFit(wraps ? Breaks::BetweenWords : Breaks::None) || (wraps && ShrinkToFit(Breaks::InsideWordsToo));
        TextLayout layout{.fits = fits};
        float top = Height() / 2;
        for (const Line& line : lines) {
            const float size = line.size * scale;
            // Centres the capitals in the line: the baseline lies 0.915 em below the top, which
            // leaves 0.185 em both above the capitals and below the baseline.
            Place(line, top - (LINE_HEIGHT + CAPITAL_HEIGHT) / 2 * size, layout);
            top -= (LINE_HEIGHT + LINE_GAP) * size;
        }
        return layout;
    }

private:
    const Letter& LetterAt(std::size_t glyph) const { return letters[glyphs[glyph].letter]; }

    bool ShrinkToFit(Breaks breaks) {
        const float smallest = std::clamp(shape.style.minScale, SMALLEST_SCALE, 1.f);
        // With a smallest scale of 0.9 this tries 1, 0.97, 0.94, 0.91 and 0.9. A smaller scale can
        // move the breaks, so the lines are rebuilt each time.
        for (scale = 1;; scale = std::max(scale - SHRINK_STEP, smallest)) {
            lines.clear();
            // NextLine takes at least one glyph, so this always ends.
            for (std::size_t from = 0; from < glyphs.size(); from = lines.back().to)
                lines.push_back(NextLine(from, breaks));
            const auto isNarrow = [&](const Line& line) { return line.width * scale <= room.x; };
            if (Height() <= room.y && std::ranges::all_of(lines, isNarrow)) return true;
            if (scale <= smallest) return false;
        }
    }

    Line NextLine(std::size_t from, Breaks breaks) const {
        Line line{from, from};
        std::optional<Line> atLastBreak;
        for (float pen = 0; line.to < glyphs.size(); ++line.to) {
            const Letter& letter = LetterAt(line.to);
            // The copy ends before the current glyph. A width above 0 means that something visible
            // precedes it, so no line consists of leading spaces alone and `line.to - 1` is valid.
            if (line.width > 0 && CanBreakBetween(LetterAt(line.to - 1).code, letter.code)) atLastBreak = line;
            pen += glyphs[line.to].advance * letter.size;
            // Spaces may hang over the edge. A word too long for the room runs on when words must
            // stay whole, and ShrinkToFit then finds the line too wide.
            if (!IsSpace(letter.code) && pen * scale > room.x && breaks != Breaks::None) {
                if (atLastBreak) return *atLastBreak;
                if (breaks == Breaks::InsideWordsToo && line.to > from) return line;
            }
            if (!IsSpace(letter.code)) line.width = pen;
            // A line break lends its size only to a line that is otherwise empty, so that a blank
            // line has a height.
            if (letter.code != '\n' || line.size == 0) line.size = std::max(line.size, letter.size);
            // The '\n' belongs to the line it ends, so one at the very end of the text adds no
            // blank line.
            if (letter.code == '\n') return {from, line.to + 1, line.width, line.size};
        }
        return line;
    }

    float Height() const {
        // There is one gap fewer than there are lines. Two lines of size 10 make -1.2 + 2 * 12.2 =
        // 23.2, which is 11 + 1.2 + 11.
        float height = lines.empty() ? 0 : -LINE_GAP * lines.back().size;
        for (const Line& line : lines) height += (LINE_HEIGHT + LINE_GAP) * line.size;
        return height * scale;
    }

    float LeftOf(const Line& line) const {
        if (shape.style.align == engine::Align::Left) return -shape.box.x / 2;
        if (shape.style.align == engine::Align::Right) return shape.box.x / 2 - line.width * scale;
        return -line.width * scale / 2;
    }

    void Place(const Line& line, float baseline, TextLayout& layout) const {
        Vec2 pen{LeftOf(line), baseline};
        for (std::size_t i = line.from; i < line.to && LetterAt(i).code != '\n'; ++i) {
            const Letter& letter = LetterAt(i);
            const float size = letter.size * scale;
            const PlacedGlyph placed{glyphs[i], pen + glyphs[i].offset * size, size, letter.color, letter.struck};
            pen.x += glyphs[i].advance * size;
            // A blank glyph has moved the pen and needs no drawing, unless it is struck: the line
            // has to run on through spaces.
            if (placed.glyph.ink.IsEmpty() && !placed.struck) continue;
            layout.bounds = layout.glyphs.empty() ? placed.Bounds() : Union(layout.bounds, placed.Bounds());
            layout.glyphs.push_back(placed);
        }
    }

    // Only a reference, so the shape must outlive the typesetter.
    const engine::TextShape& shape;
    const std::vector<Letter> letters;
    std::vector<Glyph> glyphs;
    Vec2 room;
    std::vector<Line> lines;
    float scale = 1;
};

}  // namespace

Rect PlacedGlyph::Strike() const {
    // The overhang on both sides makes the lines of neighbouring glyphs overlap, so that they
    // join.
    return {origin + Vec2{-STRIKE_OVERHANG, STRIKE_BOTTOM} * size,
            origin + Vec2{glyph.advance + STRIKE_OVERHANG, STRIKE_TOP} * size};
}

Rect PlacedGlyph::Bounds() const {
    const Rect ink{origin + glyph.ink.min * size, origin + glyph.ink.max * size};
    return struck ? Union(ink, Strike()) : ink;
}

TextLayout LayOut(const engine::TextShape& shape, Fonts& fonts) {
    return Typesetter(shape, fonts).Set();
}

}  // namespace platform::render
