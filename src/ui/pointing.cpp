/*
 * Points the player at something, with a glove or with a dark veil that has holes in it. Both ask
 * `TapRect` where an object can be tapped, and ask again on each update or draw, so they follow
 * objects that move. The veil is painted into a coarse bitmap, which is kept until the holes or
 * the covered area change.
 */
#include "ui/pointing.h"

#include "engine/rig.h"
#include "engine/world.h"

namespace ui {

using namespace engine;

namespace {

constexpr float UNITS_PER_PIXEL = 4;  // the veil is smooth, so a coarse picture of it is enough
constexpr float HOLE_RADIUS = 48;
constexpr float FEATHER = 16;
constexpr float GLOVE_REACH = 150;
constexpr float GLOVE_SLANT = 50;  // degrees

/// Negative inside a rounded rectangle.
float DistanceOutside(Rect rect, Vec2 point) {
    // The radius shrinks for small rectangles, so that the corners never take more than half a
    // side.
    const float radius = std::min({HOLE_RADIUS, rect.Size().x / 2, rect.Size().y / 2});
    const Vec2 fromCentre = point - rect.Centre(), core = rect.Size() / 2 - Vec2{radius, radius};
    // How far the point lies past the inner rectangle on each axis, 0 if it is within. For a 200 x
    // 200 hole the inner half size is 52, so a point 108 right of the centre is 56 beyond, which
    // is 8 outside the edge.
    const Vec2 beyond{std::max(std::abs(fromCentre.x) - core.x, 0.f), std::max(std::abs(fromCentre.y) - core.y, 0.f)};
    return beyond.Length() - radius;
}

std::shared_ptr<const Bitmap> PaintVeil(Rect area, const std::vector<Rect>& holes, Color color) {
    auto veil = std::make_shared<Bitmap>();
    // At least one pixel, even for an area smaller than 4 units.
    veil->width = std::max(int(area.Size().x / UNITS_PER_PIXEL), 1);
    veil->height = std::max(int(area.Size().y / UNITS_PER_PIXEL), 1);
    veil->pixels.resize(std::size_t(veil->width) * veil->height * 4);
    std::uint8_t* pixel = veil->pixels.data();
    for (int y = 0; y < veil->height; ++y) {
        for (int x = 0; x < veil->width; ++x) {
            // Samples the middle of each pixel. Rows run from the top down while the world's y
            // runs up, hence max before min.
            const Vec2 point{Lerp(area.min.x, area.max.x, (float(x) + 0.5f) / float(veil->width)),
                             Lerp(area.max.y, area.min.y, (float(y) + 0.5f) / float(veil->height))};
            float cover = 1;
            for (const Rect& hole : holes) {
                // Points beyond the feather would get full cover anyway, so this test merely saves
                // work. A point 8 outside gets 8 / 16, half the cover, and where holes overlap the
                // lower cover wins.
                if (hole.Grown(FEATHER).Contains(point))
                    cover = std::min(cover, DistanceOutside(hole, point) / FEATHER);
            }
            for (const std::uint8_t channel : {color.r, color.g, color.b, color.Faded(cover).a}) *pixel++ = channel;
        }
    }
    return veil;
}

}  // namespace

void Hand::OnCreate() {
    GetObject().Add<Rig>("hand").realTime = true;
    Play("click");
}

void Hand::PointAt(Object& object, Vec2 offset) {
    target = object;
    targetOffset = offset;
    // Moves the glove at once instead of leaving it at the old place until the next update.
    OnUpdate();
}

void Hand::PointAt(Vec2 world) {
    // A target left in place would pull the glove back in `OnUpdate`.
    target = nullptr;
    GetObject().SetWorldPosition(world);
    OnUpdate();
}

void Hand::Play(std::string_view clip) {
    GetObject().Get<Rig>()->Play(clip, true);
}

void Hand::OnUpdate() {
    if (target) GetObject().SetWorldPosition(TapRect(*target).Centre() + targetOffset);

    // The glove lies below and to the right of its fingertip, so near those edges it comes from the side instead.
    const Vec2 fingertip = GetObject().WorldPosition();
    // A negative growth shrinks the screen by the glove's reach on each side.
    const Rect room = Screen().Bounds().Grown(-GLOVE_REACH);
    const float side = fingertip.x > room.max.x ? -1 : 1;
    GetObject().pose.scale.x = side;
    // Near the bottom the glove tilts. The sign follows `side`, so the mirrored glove turns the
    // other way.
    GetObject().pose.rotation = fingertip.y < room.min.y ? side * GLOVE_SLANT : 0;
}

Hand& AddHand(Object& parent) {
    return parent.AddChild("Hand").Add<Hand>();
}

void Spotlight::Reveal(Object& object, float margin) {
    holes.push_back({object, margin, {}});
}

void Spotlight::Reveal(Rect world) {
    holes.push_back({nullptr, 0, world});
}

void Spotlight::Clear() {
    holes.clear();
}

void Spotlight::OnDraw(Painter& painter) const {
    std::vector<Rect> rects;
    for (const Hole& hole : holes) {
        // Worked out at each draw, so that the hole moves with its object.
        const Rect rect = hole.object ? TapRect(*hole.object).Grown(hole.margin) : hole.fixed;
        if (!rect.IsEmpty()) rects.push_back(rect);
    }
    const Rect area = GetObject().WorldRect();
    std::vector<Rect> wanted = rects;
    wanted.push_back(area);
    // `exchange` stores the new rectangles and hands back the old ones for the comparison. The
    // list includes the area, so it is not empty even without holes, and the first draw does paint
    // the veil.
    if (std::exchange(paintedFor, wanted) != wanted) veil = PaintVeil(area, rects, color);
    painter.Draw(PictureShape{.bitmap = veil, .size = GetObject().Size(), .fit = Fit::Stretch});
}

Spotlight& AddSpotlight(Object& parent) {
    return parent.AddChild("Dim").FillParent().Add<Spotlight>();
}

Rect TapRect(const Object& object) {
    const auto* target = object.Get<PointerTarget>();
    // The collider's area is local to the object; `Bounds` gives the upright world rectangle
    // around it, even if the object is turned.
    return target ? object.WorldTransform().Bounds(target->Area()) : object.WorldRect();
}

}  // namespace ui
