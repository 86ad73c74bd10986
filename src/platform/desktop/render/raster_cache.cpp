/*
 * Finds or makes the raster for a shape, and keeps the results in a list ordered by last use, with
 * an index from each shape to its list positions. `Get` weighs borrowing a near size against
 * making a new one, and `GetExact` makes whatever is missing. Memory may pass the budget during a
 * frame; `NextFrame` brings it down between frames.
 */
#include "platform/desktop/render/raster_cache.h"

namespace platform::render {
namespace {

constexpr float MAX_SIDE = 8000, MAX_AREA = 16 << 20;
/// How far a borrowed raster may be scaled.
constexpr float MAX_ENLARGEMENT = 1.3f, MAX_REDUCTION = 3;
/// Sharpening can wait for a later frame once this many pixels have been made in this one.
constexpr int SHARPENING_PIXELS = 40'000;
/// Sizes that agree to this share of a pixel are the same.
constexpr float SIZE_STEPS = 64;

Extent ExtentOf(Vec2 size) {
    // One factor for both sides keeps the proportions: 16000 x 100 becomes 8000 x 50.
    const float reduction =
        std::min({1.f, MAX_SIDE / size.x, MAX_SIDE / size.y, std::sqrt(MAX_AREA / size.x / size.y)});
    const auto side = [&](float length) { return length * reduction > 1 ? int(std::lround(length * reduction)) : 1; };
    return {side(size.x), side(size.y)};
}

/// 1 for the same size, and above `MAX_REDUCTION` for a raster that cannot stand in.
float Mismatch(Extent raster, Extent wanted) {
    // Enlarging blurs sooner than reducing, so it is put on a steeper scale: for 100 wanted
    // pixels, a raster of 200 scores 2, and so does one of 100 for 115 wanted.
    const auto along = [](float have, float want) {
        return have >= want ? have / want : 1 + (want / have - 1) * (MAX_REDUCTION - 1) / (MAX_ENLARGEMENT - 1);
    };
    return std::max(along(raster.width, wanted.width), along(raster.height, wanted.height));
}

/// For a shape that has outgrown its rasters: a size that will serve for the next frames too.
Vec2 SizeAhead(Vec2 wanted, Vec2 natural) {
    // If 20 pixels are wanted of a natural 100, the raster gets 40, which then serves from about
    // 13 to 52. When only one side has shrunk a lot, as in a flip, the wanted size itself is made.
    if (Mismatch(ExtentOf(natural), ExtentOf(wanted)) <= MAX_REDUCTION) return natural;
    const float scale = std::max(wanted.x / natural.x, wanted.y / natural.y);
    const bool isFlipping = scale > 1 / MAX_REDUCTION && scale <= MAX_ENLARGEMENT;
    return isFlipping ? wanted : wanted * (scale < 1 ? 2 : MAX_ENLARGEMENT);
}

}  // namespace

// `frame` still names the frame just drawn while rasters are dropped, so what that frame used
// survives even over budget.
void RasterCache::NextFrame(Quality frameQuality, std::size_t budgetBytes) {
    while (bytes > budgetBytes && entries.back().lastFrame != frame) Erase(std::prev(entries.end()));
    sizes.NextFrame();
    quality = frameQuality;
    pixelsMade = 0;
    ++frame;
}

const Raster& RasterCache::Get(Key shape, Vec2 wanted, Vec2 natural, const Rasterise& rasterise) {
    const Extent size = ExtentOf(wanted);
    const Position nearest = Nearest(shape, size);
    if (nearest == entries.end() || quality == Quality::Still) return GetExact(shape, wanted, rasterise);
    if (nearest->raster.Size() == size) return Use(nearest);

    const bool settled =
        sizes.Repeats(KeyOf(shape, std::round(wanted.x * SIZE_STEPS), std::round(wanted.y * SIZE_STEPS)));
    const bool canBorrow = Mismatch(nearest->raster.Size(), size) <= MAX_REDUCTION;
    // A moving shape borrows whenever it can; a settled one only while this frame has already made
    // too many pixels.
    if (canBorrow && (!settled || pixelsMade > SHARPENING_PIXELS)) return Use(nearest);
    return GetExact(shape, settled ? wanted : SizeAhead(wanted, natural), rasterise);
}

const Raster& RasterCache::GetExact(Key shape, Vec2 wanted, const Rasterise& rasterise) {
    const Extent size = ExtentOf(wanted);
    const Position nearest = Nearest(shape, size);
    // An exact size has the lowest mismatch, 1, so looking at the nearest raster is enough.
    if (nearest != entries.end() && nearest->raster.Size() == size) return Use(nearest);

    // The callback may call this cache again, as sliced pictures do, so the entry is added only
    // afterwards.
    Raster raster = rasterise(size);
    bytes += raster.Bytes();
    pixelsMade += size.Area();
    entries.push_front({shape, std::move(raster), frame});
    byShape.emplace(shape, entries.begin());
    return entries.front().raster;
}

void RasterCache::Forget(Key shape) {
    for (auto found = byShape.find(shape); found != byShape.end(); found = byShape.find(shape)) Erase(found->second);
}

RasterCache::Position RasterCache::Nearest(Key shape, Extent size) {
    const auto [first, last] = byShape.equal_range(shape);
    const auto nearest = std::ranges::min_element(
        first, last, {}, [&](const auto& each) { return Mismatch(each.second->raster.Size(), size); });
    return nearest == last ? entries.end() : nearest->second;
}

const Raster& RasterCache::Use(Position entry) {
    entry->lastFrame = frame;
    // Splicing moves the node itself, so positions in `byShape` and references to the raster stay
    // valid.
    entries.splice(entries.begin(), entries, entry);
    return entry->raster;
}

// The index and the byte count are settled first, because both still read the entry.
void RasterCache::Erase(Position entry) {
    const auto [first, last] = byShape.equal_range(entry->shape);
    byShape.erase(std::find_if(first, last, [&](const auto& each) { return each.second == entry; }));
    bytes -= entry->raster.Bytes();
    entries.erase(entry);
}

}  // namespace platform::render
