/*
 * Builds, resamples and cuts premultiplied pictures in memory. `FromRgba` brings in plain bytes,
 * `Resized` repeats `Sliced` until the size is right, and `Sliced` blends rows and then columns by
 * the tables that `Taps` works out. Results are new rasters written only within their size, so the
 * margin stays clear as the constructor left it.
 */
#include "platform/desktop/render/raster.h"

#include <numbers>

namespace platform::render {
namespace {

/// Far beyond any screen, and safe to convert and to subtract. NaN gives the lower end.
int ToPixel(float whole) {
    constexpr float FAR = 1 << 24;
    // The test comes first because it is false for NaN, which `std::min` might pass on to the
    // conversion.
    return static_cast<int>(whole > -FAR ? std::min(whole, FAR) : -FAR);
}

/// Where one row or column of a result comes from: between two neighbours of the source.
struct Tap {
    int first, second;
    unsigned weight;
};

// Borders map one to one and the middle is stretched. With `from` 10, `to` 20 and a border of 3,
// results 0 to 2 take sources 0 to 2, results 17 to 19 take 7 to 9, and result 10 lands at 4.64:
// sources 4 and 5, with weight 165 for the second.
std::vector<Tap> Taps(int from, int to, float wantedBorder) {
    const int border = std::min({int(std::lround(wantedBorder)), (from - 1) / 2, to / 2});
    const int middle = from - 2 * border;
    std::vector<Tap> taps;
    for (int i = 0; i < to; ++i) {
        float at = i < border ? i : i + from - to;
        if (i >= border && i < to - border) {
            // Measured between pixel centres. The clamp stops the middle at its own first and last
            // pixel, so no border colour bleeds into it.
            at = border + std::clamp((i - border + 0.5f) * middle / (to - 2 * border) - 0.5f, 0.f, middle - 1.f);
        }
        taps.push_back({int(at), std::min(int(at) + 1, from - 1), Weight(at - int(at))});
    }
    return taps;
}

}  // namespace

PixelRect PixelRect::Nearest(Rect rect) {
    const auto nearest = [](float value) { return ToPixel(std::floor(value + 0.5f)); };
    return {nearest(rect.min.x), nearest(rect.min.y), nearest(rect.max.x), nearest(rect.max.y)};
}

PixelRect PixelRect::Around(Rect rect) {
    return {ToPixel(std::floor(rect.min.x)), ToPixel(std::floor(rect.min.y)), ToPixel(std::ceil(rect.max.x)),
            ToPixel(std::ceil(rect.max.y))};
}

PixelRect PixelRect::Intersection(PixelRect other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
}

// `Stride()` reads the member `size`, which therefore has to be declared before `pixels`.
Raster::Raster(Extent size) : size(size), pixels(std::size_t(Stride()) * (size.height + 2 * MARGIN)) {}

void Raster::Clear(Pixel color) {
    for (int y = 0; y < size.height; ++y) FillRow(Row(y), size.width, color | OPAQUE_BLACK);
}

void Raster::MakeGrey() {
    for (Pixel& pixel : pixels) pixel = Greyed(pixel);
}

Raster FromRgba(const std::uint8_t* bytes, Extent size) {
    const std::size_t pitch = size.width * sizeof(Pixel);
    Raster raster(size);
    for (int y = 0; y < size.height; ++y) PremultiplyRow(raster.Row(y), bytes + y * pitch, size.width);
    return raster;
}

Raster Resized(Raster source, Extent size) {
    // A bilinear step sees two pixels each way, so a large reduction goes by halves.
    while (source.Size() != size) {
        const Extent from = source.Size();
        // A width of 1000 reaches 100 by way of 500, 250 and 125. Enlarging takes one step.
        source = Sliced(source, {std::max(size.width, from.width / 2), std::max(size.height, from.height / 2)}, {});
    }
    return source;
}

Raster Sliced(const Raster& source, Extent size, Vec2 border) {
    const std::vector<Tap> columns = Taps(source.Size().width, size.width, border.x);
    const std::vector<Tap> rows = Taps(source.Size().height, size.height, border.y);
    Raster result(size);
    std::vector<Pixel> line(source.Size().width);
    for (int y = 0; y < size.height; ++y) {
        const auto [first, second, weight] = rows[y];
        std::transform(source.Row(first), source.Row(first) + line.size(), source.Row(second), line.begin(),
                       [=](Pixel upper, Pixel lower) { return Mix(upper, lower, weight); });
        std::ranges::transform(columns, result.Row(y), [from = line.data()](const Tap& tap) {
            return Mix(from[tap.first], from[tap.second], tap.weight);
        });
    }
    return result;
}

Raster Swept(const Raster& source, float share) {
    const float angle = share * 2 * std::numbers::pi_v<float>;
    const Vec2 behindHand{-std::cos(angle), -std::sin(angle)};
    const Vec2 centre = source.Size().AsVec2() / 2;
    Raster result(source.Size());
    for (int y = 0; y < source.Size().height; ++y) {
        for (int x = 0; x < source.Size().width; ++x) {
            const Vec2 p = Vec2{x + 0.5f, y + 0.5f} - centre;
            const float pastStart = p.x, beforeHand = p.x * behindHand.x + p.y * behindHand.y;
            // Both values are distances in pixels from an edge of the sector. Up to half a turn a
            // pixel must lie within both edges; beyond that, either is enough.
            const float inside = share <= 0.5f ? std::min(pastStart, beforeHand) : std::max(pastStart, beforeHand);
            result.Row(y)[x] = Scaled(source.Row(y)[x], Weight(inside + 0.5f));
        }
    }
    return result;
}

}  // namespace platform::render
