/*
 * Draws a frame's commands in order, each with a `Placement` that holds its transform, clip, alpha
 * and grey. Upright boxes without a sweep go straight to the target as `RoundedBox`. Pictures,
 * glyphs and the remaining boxes pass through `DrawLayer`, which takes a raster from the cache, or
 * has it made, and draws it as a sprite. Shapes have y up and their origin in the middle, while
 * rasters and the screen have y down, so the flip sits in the transforms. A cache key has to cover
 * whatever changes a raster's content besides its size; tint, alpha and fill are applied at
 * drawing time and stay out of it.
 */
#include "platform/desktop/render/renderer.h"

#include "engine/log.h"
#include "platform/desktop/render/software_target.h"

namespace platform::render {
namespace {

using engine::Fill;
using engine::Fit;

/// The rasters may take as much memory as so many screens, and at least the minimum.
constexpr std::size_t BUDGET_SCREENS = 10, MIN_BUDGET = 56 << 20;
constexpr std::size_t MAX_LAYOUTS = 1500;

/// Filtering softens a turned picture; a small one makes up for it with more pixels.
constexpr float TURNED_DETAIL = 1.4f, MAX_DETAILED_AREA = 300 * 300;
/// Around a text's raster, in canvas units, for its smoothed edge and its rounded baselines.
constexpr float TEXT_MARGIN = 3;

// A full clockwise fill needs no cutting, so it counts as no sweep.
bool IsSweep(Fill fill) {
    return fill.kind == Fill::Kind::Clockwise && fill.amount < 1;
}

/// What a straight fill leaves of a rectangle (y up).
Rect Filled(Rect rect, Fill fill) {
    // A quarter filled from the left, a rectangle from -50 to 50 ends at -25. A clockwise fill
    // keeps the whole rectangle here, unless its amount is zero or less; the empty result then
    // fails `Shows`.
    const Vec2 empty = rect.Size() * (1 - engine::Clamp01(fill.amount));
    if (fill.kind == Fill::Kind::LeftToRight) rect.max.x -= empty.x;
    if (fill.kind == Fill::Kind::RightToLeft) rect.min.x += empty.x;
    if (fill.kind == Fill::Kind::BottomToTop) rect.max.y -= empty.y;
    if (fill.kind == Fill::Kind::TopToBottom) rect.min.y += empty.y;
    return fill.kind == Fill::Kind::None || fill.amount > 0 ? rect : Rect{};
}

/// The size of the whole picture once it is fitted into `box`.
Vec2 FittedSize(Vec2 own, Vec2 box, Fit fit) {
    // A picture of 200 x 100 in a box of 100 x 100 becomes 100 x 50 with `Contain` and stays 200 x
    // 100 with `Cover`, where the caller cuts off what sticks out. Other fits take the box as it
    // is.
    if (fit == Fit::Contain) return own * std::min(box.x / own.x, box.y / own.y);
    if (fit == Fit::Cover) return own * std::max(box.x / own.x, box.y / own.y);
    return box;
}

// `FromRgba` reads four bytes for each pixel without knowing where the buffer ends, so a bitmap
// with too few bytes is turned down here and not drawn.
std::optional<Vec2> SizeOf(const engine::Bitmap& bitmap) {
    if (bitmap.width <= 0 || bitmap.height <= 0) return std::nullopt;
    if (bitmap.pixels.size() < std::size_t(bitmap.width) * bitmap.height * sizeof(Pixel)) return std::nullopt;
    return Vec2{float(bitmap.width), float(bitmap.height)};
}

/// Where a raster differs from its place on the screen by rounding alone, lays it pixel on pixel.
Affine Snapped(const Affine& toScreen, Vec2 size) {
    constexpr float ROUNDING = 0.51f, TIE_BREAK = 0.01f;
    // The deviation is counted over the whole side: 200 pixels at a scale of 1.002 drift by 0.4
    // and are snapped, at 1.003 by 0.6 and are not. Only for upright transforms, since the result
    // drops `b` and `c`.
    if (std::abs(std::abs(toScreen.a) - 1) * size.x > ROUNDING) return toScreen;
    if (std::abs(std::abs(toScreen.d) - 1) * size.y > ROUNDING) return toScreen;
    const Vec2 flip{std::copysign(1.f, toScreen.a), std::copysign(1.f, toScreen.d)};
    // Worked out from the centre, so that the change of size is shared by both sides. The tie
    // break sends 10.4999 and 10.5001 both to 11, so float noise cannot make a resting shape jump.
    const Vec2 corner = toScreen(size / 2) - size * flip / 2;
    return {flip.x, 0, 0, flip.y, {std::round(corner.x + TIE_BREAK), std::round(corner.y + TIE_BREAK)}};
}

Rect Snapped(Rect rect) {
    const PixelRect whole = PixelRect::Nearest(rect);
    // A sliver from 10.1 to 10.4 would round to nothing, so it keeps its fractions and can still
    // be drawn.
    if (whole.IsEmpty()) return rect;
    return {{float(whole.left), float(whole.top)}, {float(whole.right), float(whole.bottom)}};
}

/// `shade` turns the style's colours into pixels.
template <class Shade>
RoundedBox BoxInPixels(const engine::BoxShape& box, Rect rect, PixelRect clip, Shade shade) {
    const engine::BoxStyle& style = box.style;
    // The smaller scale serves radius and outline alike, so uneven stretching leaves corners
    // round. A box of 100 x 40 drawn at 200 x 80 turns a radius of 30 into 60, which is then held
    // to 40, half the shorter side.
    const float scale = std::min(rect.Size().x / box.size.x, rect.Size().y / box.size.y);
    const float widest = std::min(rect.Size().x, rect.Size().y) / 2;
    return {rect,
            std::clamp(style.radius * scale, 0.f, widest),
            style.outline.a > 0 ? std::max(style.outlineWidth * scale, 0.f) : 0,
            shade(style.top),
            shade(style.bottom),
            shade(style.outline),
            clip};
}

// Outline and glyph offsets are left out, so a waving text keeps one layout while its letters
// move. A new style field that affects the layout has to be added, or `LayoutOf` would return an
// old one.
Key LayoutKey(const engine::TextShape& text) {
    const engine::TextStyle& style = text.style;
    return KeyOf(text.text, text.box, style.size, style.color, style.align, style.wraps, style.minScale);
}

}  // namespace

// Lengths, so that turning a shape does not change its scale and mirroring does not make it
// negative.
Vec2 Renderer::Placement::Scale() const {
    return {Vec2{toScreen.a, toScreen.b}.Length(), Vec2{toScreen.c, toScreen.d}.Length()};
}

// The tolerance absorbs what float rounding leaves after a half turn. Mirrored and upside-down
// shapes count as upright too; a quarter turn does not.
bool Renderer::Placement::IsUpright() const {
    constexpr float NOISE = 1e-5f;
    return std::abs(toScreen.b) < NOISE && std::abs(toScreen.c) < NOISE;
}

// NaN fails the comparisons and infinity the `isfinite` test, so neither reaches the size of a
// raster.
bool Renderer::Placement::Shows(Rect area) const {
    constexpr float SMALLEST = 0.25f;
    const Vec2 size = area.Size() * Scale();
    return size.x > SMALLEST && size.y > SMALLEST && std::isfinite(size.x * size.y) &&
           !PixelRect::Around(toScreen.Bounds(area)).Intersection(clip).IsEmpty();
}

Pixel Renderer::Placement::Shade(engine::Color color) const {
    const Pixel pixel = Premultiplied(color.Faded(alpha));
    return greyed ? Greyed(pixel) : pixel;
}

void Renderer::Render(const engine::DrawList& frame, Target& target, Quality quality) {
    const Extent screen = target.Size();
    ++frameNumber;
    places.NextFrame();
    // Needs the new frame number, and comes before the cache's own clearing, so that memory freed
    // from expired bitmaps counts before useful rasters are dropped.
    ForgetStale();
    // A screen of 1920 x 1080 allows about 83 million bytes; at 1280 x 720 the minimum applies.
    rasters.NextFrame(quality, std::max(MIN_BUDGET, BUDGET_SCREENS * screen.Area() * sizeof(Pixel)));
    target.Clear();

    // The tighter side decides: a canvas of 1920 x 1080 on a screen of 1280 x 800 is scaled by 2/3
    // and leaves bars of 40 pixels above and below.
    const float scale = std::min(screen.width / frame.canvasSize.x, screen.height / frame.canvasSize.y);
    const Affine toScreen{scale, 0, 0, -scale, screen.AsVec2() / 2};
    const Rect canvas = Rect::Around({}, frame.canvasSize);
    for (const engine::DrawCommand& command : frame.commands) {
        const Rect clip = command.clip.Intersection(canvas);
        // Written as a negation so that a NaN alpha is skipped as well.
        if (clip.IsEmpty() || !(command.alpha > 0)) continue;
        const Placement place{
            target,
            toScreen * command.transform,
            scale,
            PixelRect::Nearest(toScreen.Bounds(clip)).Intersection({0, 0, screen.width, screen.height}),
            command.alpha,
            command.greyed,
            places.Repeats(KeyOf(command.transform)) || quality == Quality::Still};
        std::visit([&](const auto& shape) { Draw(shape, place); }, command.shape);
    }
}

void Renderer::Draw(const engine::PictureShape& picture, const Placement& place) {
    if (!picture.bitmap && picture.name.empty()) return;
    const auto own = picture.bitmap ? SizeOf(*picture.bitmap) : pictures.SizeOf(picture.name);
    if (!own) return;
    const Vec2 box = picture.size == Vec2{} ? *own : picture.size;
    const Rect area = Rect::Around({}, FittedSize(*own, box, picture.fit));
    // Box and fit are not part of this key, so the same picture shown plainly in several places
    // can share rasters. Slicing depends on box and border, and adds both below.
    const Key source = picture.bitmap ? KeyOfBitmap(picture.bitmap) : KeyOf(picture.name);
    Layer layer{source, area, area, picture.fill, picture.tint};
    if (picture.fit == Fit::Cover) layer.shown = area.Intersection(Rect::Around({}, box));

    if (picture.fit == Fit::Sliced && picture.border > 0 && box != *own) {
        layer.key = KeyOf(source, box, picture.border);
        DrawLayer(layer, place, [&](Extent size) { return RasteriseSliced(picture, source, *own, size); });
    } else {
        DrawLayer(layer, place, [&](Extent size) { return RasterisePicture(picture, size); });
    }
}

void Renderer::Draw(const engine::BoxShape& box, const Placement& place) {
    const Rect area = Rect::Around({}, box.size);
    if (!place.IsUpright() || IsSweep(box.fill)) {
        // The raster holds the style's plain colours, because `DrawLayer` brings in alpha and
        // grey. The fill is not in the key: it only selects what is shown of the raster.
        return DrawLayer({.key = KeyOf(box.style, box.size), .area = area, .fill = box.fill}, place, [&](Extent size) {
            Raster raster(size);
            SoftwareTarget(raster).Draw(BoxInPixels(box, {{}, size.AsVec2()}, raster.Bounds(), Premultiplied));
            return raster;
        });
    }
    const Rect shown = Filled(area, box.fill);
    if (!place.Shows(shown)) return;
    Rect rect = place.toScreen.Bounds(area);
    // Square boxes are often laid edge to edge, and must leave no seam even while they move.
    if (place.atRest || box.style.radius <= 0) rect = Snapped(rect);
    PixelRect clip = place.clip;
    // The box keeps its full rectangle and only the clip shrinks, so a half-filled bar shows the
    // corners and gradient of the whole one, with a straight cut.
    if (shown != area) clip = clip.Intersection(PixelRect::Nearest(place.toScreen.Bounds(shown)));
    if (clip.IsEmpty()) return;

    RoundedBox drawn = BoxInPixels(box, rect, clip, [&](engine::Color color) { return place.Shade(color); });
    // The y scale is normally negative because of the flip. A positive one means the box stands on
    // its head, and its gradient with it.
    if (place.toScreen.d > 0) std::swap(drawn.top, drawn.bottom);
    place.target.Draw(drawn);
}

void Renderer::Draw(const engine::TextShape& text, const Placement& place) {
    const Key key = LayoutKey(text);
    const TextLayout& layout = LayoutOf(key, text);
    if (layout.glyphs.empty()) return;
    const TextPaint paint{text.style.outline, text.style.outline.a > 0 ? std::max(text.style.outlineWidth, 0.f) : 0};
    if (text.glyphOffsets.empty()) return DrawGlyphs(key, layout.glyphs, layout.bounds, paint, place);

    // Every outline lies behind every face, as in a text that is drawn whole.
    if (paint.outlineWidth > 0) DrawWavy(text, layout, {paint.outline, paint.outlineWidth, false}, place);
    DrawWavy(text, layout, {}, place);
}

void Renderer::DrawWavy(const engine::TextShape& text, const TextLayout& layout, const TextPaint& paint,
                        const Placement& place) {
    const Key key = LayoutKey(text);
    for (const PlacedGlyph& placed : layout.glyphs) {
        const std::size_t letter = placed.glyph.letter;
        // Letters beyond the end of the offsets stay on the line.
        const float lift = letter < text.glyphOffsets.size() ? text.glyphOffsets[letter] : 0;
        Placement lifted = place;
        // The lift goes through the transform, so it follows the text's own scale and rotation.
        lifted.toScreen.offset = place.toScreen({0, lift});
        // A lifted letter must not be snapped, or it would move in whole pixels instead of
        // gliding.
        lifted.atRest = place.atRest && lift == 0;
        // The key holds the glyph's index but not its lift, so each raster can be reused while the
        // letter bobs.
        DrawGlyphs(KeyOf(key, &placed - layout.glyphs.data()), {&placed, 1}, placed.Bounds(), paint, lifted);
    }
}

void Renderer::DrawGlyphs(Key key, std::span<const PlacedGlyph> glyphs, Rect ink, const TextPaint& paint,
                          const Placement& place) {
    // Grown to whole pixels about the text's origin, so that texts side by side share a baseline.
    const Rect padded = ink.Grown(paint.outlineWidth + TEXT_MARGIN);
    // With 2 pixels per unit, an edge at -10.3 lies at -20.6, grows to -21 and returns as -10.5
    // units. The origin thus falls between two pixels of a raster made at natural size.
    const PixelRect whole = PixelRect::Around({padded.min * place.pixelsPerUnit, padded.max * place.pixelsPerUnit});
    const Rect area{Vec2{float(whole.left), float(whole.top)} / place.pixelsPerUnit,
                    Vec2{float(whole.right), float(whole.bottom)} / place.pixelsPerUnit};
    DrawLayer({KeyOf(key, area, paint.outline, paint.outlineWidth, paint.hasFaces), area}, place,
              [&](Extent size) { return RasteriseText(glyphs, paint, area, size, fonts); });
}

void Renderer::DrawLayer(const Layer& layer, const Placement& place, const RasterCache::Rasterise& rasterise) {
    const Rect shown = Filled(layer.shown, layer.fill);
    const Pixel tint = place.Shade(layer.tint);
    // A tint of 0 has neither colour nor alpha and would change nothing, so no raster is made for
    // it.
    if (tint == 0 || !place.Shows(shown)) return;

    const Vec2 units = layer.area.Size(), pixels = units * place.Scale();
    // A turned picture of 100 x 100 pixels gets a raster of 140 x 140; one of 400 x 300 is over
    // the limit and gets no extra.
    const float detail = !place.IsUpright() && pixels.x * pixels.y < MAX_DETAILED_AREA ? TURNED_DETAIL : 1;
    // The cached raster is itself greyed, so the two versions need separate keys.
    const Key key = place.greyed ? KeyOf(layer.key, "grey") : layer.key;
    const Raster& whole = rasters.Get(key, pixels * detail, units * place.pixelsPerUnit * detail, [&](Extent size) {
        Raster made = rasterise(size);
        if (place.greyed) made.MakeGrey();
        return made;
    });
    // Cut anew for each drawing and kept out of the cache, where a moving hand would otherwise
    // leave a raster for every angle.
    const auto swept = IsSweep(layer.fill) ? std::optional(Swept(whole, layer.fill.amount)) : std::nullopt;

    const Vec2 size = whole.Size().AsVec2(), topLeft{layer.area.min.x, layer.area.max.y};
    // Uses the size the raster really has, since the cache may have lent another than was asked
    // for. 100 pixels across 50 units make half a unit each, and row 0 lies at the top, `max.y`.
    Affine toScreen = place.toScreen * Affine{units.x / size.x, 0, 0, -units.y / size.y, topLeft};
    if (place.atRest && place.IsUpright()) toScreen = Snapped(toScreen, size);
    const auto toRaster = [&](float x, float y) {
        return Vec2{(x - topLeft.x) / units.x, (topLeft.y - y) / units.y} * size;
    };
    // The top edge comes from `max.y`, because rasters count downwards. The intersection below
    // trims what rounding pushes past the raster.
    const Rect part{toRaster(shown.min.x, shown.max.y), toRaster(shown.max.x, shown.min.y)};
    place.target.Draw(Sprite{swept ? *swept : whole, toScreen, part.Intersection({{}, size}), tint, place.clip});
}

Raster Renderer::RasterisePicture(const engine::PictureShape& picture, Extent size) const {
    if (!picture.bitmap) return pictures.Rasterise(picture.name, size);
    const engine::Bitmap& bitmap = *picture.bitmap;
    return Resized(FromRgba(bitmap.pixels.data(), {bitmap.width, bitmap.height}), size);
}

Raster Renderer::RasteriseSliced(const engine::PictureShape& picture, Key source, Vec2 ownSize, Extent size) {
    // Corners that have no room shrink together, and so keep their shape.
    const float squeeze = std::min(1.f, std::min(picture.size.x, picture.size.y) / (2 * picture.border));
    const Vec2 scale = Vec2{size.width / picture.size.x, size.height / picture.size.y} * squeeze;
    const Raster& whole =
        rasters.GetExact(source, ownSize * scale, [&](Extent own) { return RasterisePicture(picture, own); });
    return Sliced(whole, size, scale * picture.border);
}

Key Renderer::KeyOfBitmap(const std::shared_ptr<const engine::Bitmap>& bitmap) {
    // Keys come from a running number and not from the address, which a later bitmap could get
    // again. The map orders by owner, so an entry keeps its place after its bitmap has expired.
    const auto [entry, isNew] = bitmapKeys.try_emplace(bitmap);
    if (isNew) entry->second = KeyOf("bitmap", ++bitmapsSeen);
    return entry->second;
}

const TextLayout& Renderer::LayoutOf(Key key, const engine::TextShape& text) {
    const auto [entry, isNew] = layouts.try_emplace(key);
    // Stamped on a hit as well, or `ForgetStale` would drop layouts that are still in use.
    entry->second.lastFrame = frameNumber;
    if (!isNew) return entry->second.layout;

    entry->second.layout = LayOut(text, fonts);
    // The set remembers the text, so it is reported once even if it is laid out again.
    if (!entry->second.layout.fits && overflowing.insert(text.text).second) {
        engine::log::Error("Text does not fit its box of {:.0f} x {:.0f} at size {:.0f}: \"{}\"", text.box.x,
                           text.box.y, text.style.size, text.text);
    }
    return entry->second.layout;
}

void Renderer::ForgetStale() {
    if (layouts.size() > MAX_LAYOUTS) {
        // Runs after the frame number has gone up, so layouts used in the previous frame are kept.
        std::erase_if(layouts, [&](const auto& entry) { return entry.second.lastFrame < frameNumber - 1; });
    }
    // A video brings a new bitmap for each of its frames; they must not crowd out the art.
    std::erase_if(bitmapKeys, [&](const auto& entry) {
        // The rasters have to go while the entry still holds their key.
        if (entry.first.expired()) rasters.Forget(entry.second);
        return entry.first.expired();
    });
}

}  // namespace platform::render
