/*
 * Draws sprites and rounded boxes into a raster in memory, row by row. A sprite that is only moved
 * by whole pixels is blended straight from its own rows. Any other is mapped back through the
 * inverse of its transform: each row is narrowed to the columns that hit the sprite, sampled into
 * `samples`, and then blended. Boxes are drawn in runs of one colour, so that wide flat stretches
 * need only one colour computation each.
 */
#include "platform/desktop/render/software_target.h"

namespace platform::render {
namespace {

bool IsOnPixelGrid(const Affine& t) {
    return t.a == 1 && t.d == 1 && t.b == 0 && t.c == 0 && t.offset.x == std::floor(t.offset.x) &&
           t.offset.y == std::floor(t.offset.y);
}

/// The columns of one row, as real numbers.
struct Span {
    double from, to;

    /// Keeps the columns x at which `start + step * x` lies between `low` and `high`.
    void Narrow(double start, double step, double low, double high) {
        if (step == 0) {
            // The value is the same in every column, so the row is kept whole or emptied. Later
            // calls only raise `from` and lower `to`, so an empty span stays empty.
            if (start < low || start > high) to = from - 1;
            return;
        }
        // A negative step swaps the two ends, hence the min and max below: start 10, step -2, low
        // 0 and high 6 give 5 and 2, so columns 2 to 5 stay.
        const double atLow = (low - start) / step, atHigh = (high - start) / step;
        from = std::max(from, std::min(atLow, atHigh));
        to = std::min(to, std::max(atLow, atHigh));
    }
};

int Fixed(double pixels) {
    return static_cast<int>(std::lrint(pixels * (1 << Walk::FRACTION_BITS)));
}

/// Pixels of one colour.
struct Run {
    Pixel color;
    float length;
};

/// The run that starts at `p`, which is measured from the box's centre. The distance to the box's edge gives the
/// colour, and also how far that colour is sure to last.
Run RunAt(const RoundedBox& box, Vec2 p, Pixel fill) {
    // Symmetry folds all four corners into one, and `corner` is measured from the centre of that
    // corner's circle.
    const Vec2 corner = Vec2{std::abs(p.x), std::abs(p.y)} - box.rect.Size() / 2 + Vec2{box.radius, box.radius};
    const bool inCorner = corner.x > 0 && corner.y > 0;
    // Positive inside the box, negative outside.
    const float depth =
        box.radius - (inCorner ? std::sqrt(corner.x * corner.x + corner.y * corner.y) : std::max(corner.x, corner.y));
    const float fillDepth = depth - box.outlineWidth;
    const Pixel inner = box.outlineWidth > 0 ? Mix(box.outline, fill, Weight(fillDepth + 0.5f)) : fill;
    const Pixel color = Scaled(inner, Weight(depth + 0.5f));

    // Towards the centre the depth only grows, so full fill stays full fill; and where the top or
    // bottom edge is nearest, the depth does not depend on x. Either way the colour lasts to the
    // mirror image of `p`: from -40 that is 80 pixels.
    const bool sameUpToMirror = p.x < 0 && (fillDepth >= 0.5f || corner.x <= std::min(corner.y, 0.f));
    // Colours change only within half a pixel of an edge, and a step of one pixel changes the
    // depth by at most one.
    return {color, sameUpToMirror ? -2 * p.x : std::min(std::abs(depth), std::abs(fillDepth)) - 0.5f};
}

}  // namespace

void SoftwareTarget::Draw(const Sprite& sprite) {
    if (IsOnPixelGrid(sprite.toScreen)) {
        DrawAligned(sprite);
    } else {
        DrawFiltered(sprite);
    }
}

void SoftwareTarget::DrawAligned(const Sprite& sprite) {
    const PixelRect area = PixelRect::Nearest(sprite.toScreen.Bounds(sprite.shown)).Intersection(sprite.clip);
    if (area.IsEmpty()) return;
    const int left = int(sprite.toScreen.offset.x), top = int(sprite.toScreen.offset.y);
    for (int y = area.top; y < area.bottom; ++y) {
        BlendRow(screen.Row(y) + area.left, sprite.raster.Row(y - top) + (area.left - left), area.Width(), sprite.tint);
    }
}

void SoftwareTarget::DrawFiltered(const Sprite& sprite) {
    constexpr float MAX_REDUCTION = 1024;  // nothing would be seen, and the walk would overflow
    const auto inverse = sprite.toScreen.Inverse();
    if (!inverse) return;
    const auto [a, b, c, d, offset] = *inverse;
    // Written as a negation so that NaN is turned away too.
    if (!(std::abs(a) + std::abs(b) + std::abs(c) + std::abs(d) < MAX_REDUCTION)) return;

    const Rect footprint = sprite.Footprint();
    const PixelRect area = PixelRect::Around(sprite.toScreen.Bounds(footprint)).Intersection(sprite.clip);
    samples.resize(screen.Stride());
    for (int y = area.top; y < area.bottom; ++y) {
        // The centre of this row's column 0, in the raster's pixels. Each further column adds (a,
        // b).
        const double startX = a * 0.5 + c * (y + 0.5) + offset.x, startY = b * 0.5 + d * (y + 0.5) + offset.y;
        Span span{double(area.left), area.right - 1.0};
        span.Narrow(startX, a, footprint.min.x, footprint.max.x);
        span.Narrow(startY, b, footprint.min.y, footprint.max.y);
        if (span.to < span.from) continue;

        constexpr double TO_STORAGE = Raster::MARGIN - 0.5;
        const double first = std::ceil(span.from);
        // May be 0 when no whole column lies in the span: 3.2 to 3.8 gives 3 - 4 + 1.
        const int count = int(span.to) - int(first) + 1;
        const Walk walk{Fixed(startX + a * first + TO_STORAGE), Fixed(startY + b * first + TO_STORAGE), Fixed(a),
                        Fixed(b)};
        SampleRow(samples.data(), count, sprite.raster.Storage(), sprite.raster.Stride(), walk);
        BlendRow(screen.Row(y) + int(first), samples.data(), count, sprite.tint);
    }
}

void SoftwareTarget::Draw(const RoundedBox& box) {
    const PixelRect area = PixelRect::Around(box.rect).Intersection(box.clip);
    const Vec2 centre = box.rect.Centre();
    for (int y = area.top; y < area.bottom; ++y) {
        const Pixel fill = box.FillAt(y + 0.5f);
        Pixel* row = screen.Row(y);
        for (int x = area.left; x < area.right;) {
            const Run run = RunAt(box, Vec2{x + 0.5f, y + 0.5f} - centre, fill);
            // At least one pixel, even where the length is negative close to an edge, so that the
            // loop moves on.
            const int count = run.length > 1 ? int(std::min<float>(run.length, area.right - x)) : 1;
            if (count == 1) {
                row[x] = Over(run.color, row[x]);
            } else {
                FillRow(row + x, count, run.color);
            }
            x += count;
        }
    }
}

}  // namespace platform::render
