/*
 * Scrolls content and turns pages by drag and wheel, both eased in real time. In ScrollView, input
 * changes the offset or the velocity, OnUpdate glides and springs back past the limits, and
 * PlaceContent turns the offset into a position. In Carousel, a fractional page follows the drag,
 * then eases toward the selected index, while Arrange places the children around it.
 */
#include "engine/scroll_view.h"

#include "engine/world.h"

namespace engine {
namespace {

constexpr float FRICTION = 3.5f;  // per second
constexpr float SPRING = 14;      // per second
constexpr float REST_SPEED = 12;  // units per second
constexpr float OVERSCROLL_GRIP = 0.35f;
constexpr float WHEEL_SPEED = 700;  // a notch then glides about 200 units

/// The share of a distance that is left after easing toward its end for one frame.
float Decay(float rate) {
    // The exponential makes the motion independent of frame rate: two short frames leave the same
    // share as one of their combined length.
    return std::exp(-rate * Time().realDelta);
}

// Subtracting two converted points cancels the object's position but keeps its scale and rotation,
// so the content stays under the pointer.
Vec2 LocalTravel(const Object& object, const Pointer& pointer) {
    return object.ToLocal(pointer.position) - object.ToLocal(pointer.position - pointer.delta);
}

}  // namespace

void ScrollView::OnCreate() {
    GetObject().clipsChildren = true;
    content = GetObject().AddChild("Content");
    PlaceContent();
}

float ScrollView::ViewLength() const {
    return axis == Axis::Horizontal ? GetObject().Size().x : GetObject().Size().y;
}

void ScrollView::SetContentLength(float length) {
    contentLength = length;
    offset = std::min(offset, MaxOffset());
    PlaceContent();
}

float ScrollView::MaxOffset() const {
    return std::max(contentLength - ViewLength(), 0.f);
}

// Signed: with a maximum of 300, an offset of -20 gives -20, 320 gives 20, and anything within the
// limits gives 0.
float ScrollView::Overscroll() const {
    return offset - std::clamp(offset, 0.f, MaxOffset());
}

void ScrollView::SetOffset(float value) {
    velocity = 0;
    MoveTo(std::clamp(value, 0.f, MaxOffset()));
}

// Carries the item's origin up to the content's space, whose origin is its centre, then centres it
// in the view. In a vertical content of 1000 and a view of 400, an item at y = 200 is 300 from the
// top, so the offset is 100.
float ScrollView::OffsetOf(const Object& item) const {
    Vec2 place;
    for (const Object* link = &item; link && link != content.Get(); link = link->Parent()) {
        place = link->LocalTransform()(place);
    }
    const float fromStart = contentLength / 2 + (axis == Axis::Horizontal ? place.x : -place.y);
    return std::clamp(fromStart - ViewLength() / 2, 0.f, MaxOffset());
}

float ScrollView::Normalized() const {
    return MaxOffset() > 0 ? offset / MaxOffset() : 0;
}

// Does not clamp, because drags and the spring need to pass the limits; Normalized() can then
// leave 0 to 1. Listeners are told after the content is placed.
void ScrollView::MoveTo(float value) {
    const bool moved = std::exchange(offset, value) != value;
    PlaceContent();
    if (moved) onValueChanged(Normalized());
}

void ScrollView::PlaceContent() {
    const Vec2 view = GetObject().Size();
    // Both boxes are centred, so half the difference in length lines up their starts: at offset 0,
    // a content of 1000 in a view of 400 shifts by 300. The vertical axis is negated because y
    // points up.
    const float shift = (contentLength - ViewLength()) / 2 - offset;
    if (axis == Axis::Horizontal) {
        content->Sized({contentLength, view.y}).At(shift, 0);
    } else {
        content->Sized({view.x, contentLength}).At(0, -shift);
    }
}

void ScrollView::OnUpdate() {
    const float seconds = Time().realDelta;
    if (dragging) {
        // Blends in the measured drag speed by half each frame, so that a release carries on
        // smoothly. The check avoids dividing by a frame of no length.
        if (seconds > 0) velocity = Lerp(velocity, (offset - lastOffset) / seconds, 0.5f);
    } else {
        const float beyond = Overscroll();
        // Past a limit the glide is braked at 28 per second instead of 3.5.
        velocity = std::abs(velocity) < REST_SPEED ? 0 : velocity * Decay(beyond == 0 ? FRICTION : 2 * SPRING);
        const float stillBeyond = std::abs(beyond) < 0.5f ? 0 : beyond * Decay(SPRING);
        // Offset minus beyond is the nearest limit, to which the remaining overshoot and this
        // frame's glide are added. At rest at 320 with a limit of 300, a frame of 0.05 s leads to
        // about 310.
        MoveTo(offset - beyond + stillBeyond + velocity * seconds);
    }
    lastOffset = offset;
}

void ScrollView::OnDrag(const Pointer& pointer) {
    dragging = true;
    const Vec2 travel = LocalTravel(GetObject(), pointer);
    // The offset grows as the pointer moves left or up. Past a limit, a drag of 10 units moves the
    // content by only 3.5.
    MoveTo(offset + (axis == Axis::Horizontal ? -travel.x : travel.y) * (Overscroll() == 0 ? 1 : OVERSCROLL_GRIP));
}

bool ScrollView::OnWheel(float notches) {
    if (!userScrolls || MaxOffset() == 0) return false;
    velocity -= notches * WHEEL_SPEED;
    return true;
}

int Carousel::Count() const {
    return int(GetObject().Children().size());
}

float Carousel::DistanceTo(int index) const {
    const float distance = float(index) - page;
    return loop ? std::remainder(distance, float(Count())) : distance;
}

void Carousel::Select(int index, bool animate) {
    const int count = Count();
    if (count == 0) return;
    // With five pages, -1 wraps to 4 when looping and is clamped to 0 otherwise.
    const int before =
        std::exchange(selected, loop ? (index % count + count) % count : std::clamp(index, 0, count - 1));
    if (!animate) page = float(selected);
    Arrange();
    if (selected != before) onSelected(selected);
}

// The exact comparison works because OnUpdate sets page to the selected index once it is within
// 0.002.
bool Carousel::IsSettled() const {
    return !dragging && (Count() == 0 || DistanceTo(selected) == 0);
}

void Carousel::OnUpdate() {
    if (Count() == 0) return;
    if (!dragging) {
        const float distance = DistanceTo(selected);
        // Counting back from the selected index also brings a looping page into range again: on
        // the way from 4.5 to 0 it continues just below 0, which is the same place on the ring.
        page = float(selected) - (std::abs(distance) < 0.002f ? 0 : distance * Decay(SPRING * 0.7f));
    }
    Arrange();
}

void Carousel::Arrange() {
    // Sent even when the pages are arranged by someone else, and on every update, whether or not
    // the page moved.
    onMoved(page);
    if (!arrangesPages) return;
    for (int i = 0; i < Count(); ++i) {
        Object& child = *GetObject().Child(i);
        const float distance = DistanceTo(i);
        child.position.x = distance * spacing;
        if (sideScale != 1) child.Scaled(Lerp(1, sideScale, Clamp01(std::abs(distance))));
    }
}

void Carousel::OnDrag(const Pointer& pointer) {
    dragging = true;
    page -= LocalTravel(GetObject(), pointer).x / spacing;
    // Lets a drag go 0.3 of a page past either end: -0.3 to 2.3 for three pages.
    if (!loop) page = std::clamp(page, -0.3f, float(Count()) - 0.7f);
}

void Carousel::OnPointerUp(const Pointer& pointer, bool) {
    if (!std::exchange(dragging, false)) return;
    constexpr float LEAN = 0.35f;  // so that a short swipe is enough to turn the page
    // Dragged left from page 1 to 1.2, it rounds 1.55 to page 2; dragged right to 0.8, it rounds
    // 0.45 to page 0.
    Select(int(std::lround(page + (pointer.position.x < pointer.pressedAt.x ? LEAN : -LEAN))));
}

bool Carousel::OnWheel(float notches) {
    // Turns one page per call, however many notches are reported.
    if (notches != 0) Select(selected + (notches < 0 ? 1 : -1));
    return true;
}

}  // namespace engine
