/*
 * Moves a list towards its target a little on each update, until it is close enough, dragged or
 * disabled.
 */
#include "menu/levels/list_scroller.h"

#include "engine/world.h"

namespace menu {
namespace {

constexpr float CLOSE_ENOUGH = 20;

}  // namespace

void ListScroller::ScrollTo(float offset) {
    targetScrollValue = offset;
    isScrollDirty = true;
}

void ListScroller::OnUpdate() {
    if (!isScrollDirty) return;
    auto& list = *GetObject().Get<engine::ScrollView>();
    const float way = std::clamp(targetScrollValue, 0.f, list.MaxOffset()) - list.Offset();
    const float distance = std::abs(way);
    isScrollDirty = distance > CLOSE_ENOUGH && !list.IsDragging();
    if (!isScrollDirty) return;

    // At a distance of 500 the speed is 1000 per second, unless minSpeed is higher. Capping the
    // step at the distance prevents overshooting.
    const float step = std::max(2 * distance, minSpeed) * engine::Time().delta;
    list.SetOffset(list.Offset() + std::copysign(std::min(step, distance), way));
}

}  // namespace menu
