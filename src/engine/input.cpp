/*
 * Queues what the window reports and replays it in order when the frame calls Deliver. A press
 * looks for the frontmost target under it and is remembered by pointer id, so that later moves and
 * the release reach that same target. A drag may hand the press to an ancestor. Targets and owners
 * are held through weak handles, because handlers may destroy objects between one step and the
 * next.
 */
#include "engine/input.h"

#include "engine/single_touch.h"
#include "engine/traversal.h"

namespace engine {
namespace {

/// A press that moves less than this is still a tap.
constexpr float DRAG_THRESHOLD = 20;

bool IsInside(const PointerTarget& target, const Affine& transform, Vec2 point) {
    const auto inverse = transform.Inverse();
    return inverse && target.Contains((*inverse)(point));
}

/// The first target, from `start` up through its ancestors, that reacts to input and that `accepts`.
template <class Accepts>
PointerTarget* FirstUpward(PointerTarget* start, Accepts accepts) {
    // `accepts` may itself run a handler, as it does for the wheel, so the component count is read
    // again on each pass.
    for (Object* object = start ? &start->GetObject() : nullptr; object; object = object->Parent()) {
        for (std::size_t i = 0; i < object->Components().size(); ++i) {
            auto* target = dynamic_cast<PointerTarget*>(object->Components()[i].get());
            if (target && target->IsInteractable() && accepts(*target)) return target;
        }
    }
    return nullptr;
}

}  // namespace

Rect PointerTarget::Area() const {
    return Rect::Around({}, GetObject().Size());
}

bool PointerTarget::IsInteractable() const {
    for (const Object* object = &GetObject(); object; object = object->Parent()) {
        if (!object->interactable) return false;
    }
    return IsRunning() && !GetObject().IsDoomed();
}

void Input::Press(Vec2 at, int pointer) {
    queue.push_back([=, this] { DeliverPress(at, pointer); });
}

void Input::Move(Vec2 to, int pointer) {
    queue.push_back([=, this] { DeliverMove(to, pointer); });
}

void Input::Release(Vec2 at, int pointer) {
    queue.push_back([=, this] { DeliverRelease(at, pointer); });
}

void Input::Wheel(Vec2 at, float notches) {
    // The target is looked up on delivery, not when the wheel turned. The climb ends at the first
    // target whose OnWheel returns true.
    queue.push_back(
        [=, this] { FirstUpward(TargetAt(at), [&](PointerTarget& each) { return each.OnWheel(notches); }); });
}

void Input::Back() {
    queue.push_back([this] { DeliverBack(); });
}

void Input::Type(std::string text) {
    queue.push_back([this, text = std::move(text)] { onText(text); });
}

void Input::HandleBack(Component& owner, Action handler, int layer) {
    // Entries of owners that are gone are dropped here, which keeps the list from growing with
    // each screen opened.
    std::erase_if(backHandlers, [](const BackHandler& each) { return !each.owner; });
    backHandlers.push_back({owner, std::move(handler), layer});
}

PointerTarget* Input::TargetAt(Vec2 point) const {
    PointerTarget* nearest = nullptr;
    std::pair<int, float> nearestOrder;
    VisitVisible([&](const Object& object, const Placement& place) {
        // A higher layer wins, then a lower z. Only a strictly lower order is skipped, so among
        // equals the one visited last wins. Targets that are not interactable still count, and so
        // shield what lies behind them.
        const std::pair order(place.layer, -place.z);
        if (!place.blocksTaps || !place.clip.Contains(point) || (nearest && order < nearestOrder)) return;
        for (const auto& component : object.Components()) {
            auto* target = dynamic_cast<PointerTarget*>(component.get());
            if (!target || !target->IsRunning() || !IsInside(*target, place.transform, point)) continue;
            nearest = target;
            nearestOrder = order;
        }
    });
    return nearest;
}

void Input::Deliver() {
    // The queue is emptied before anything runs, so an event that a handler adds waits for the
    // next call.
    for (const Action& event : std::exchange(queue, {})) Contain(event);
}

void Input::CancelPresses() {
    queue.clear();
    for (const auto& [id, press] : std::exchange(presses, {})) {
        if (press.target) Contain([&target = press.target] { target->OnPointerCancel(); });
    }
}

void Input::DeliverPress(Vec2 at, int id) {
    // With a SingleTouch present, a second finger is ignored while another is held. Its moves and
    // release then find no entry and do nothing.
    if (!presses.empty() && !presses.contains(id) && Find<SingleTouch>()) return;
    // The same pointer pressed again without a release: the old target is told that it lost its
    // press.
    if (const auto stale = presses.extract(id); stale && stale.mapped().target)
        stale.mapped().target->OnPointerCancel();
    onAnyPress(at);
    PointerTarget* target = TargetAt(at);
    if (target && !target->IsInteractable()) target = nullptr;
    const Pointer pointer{.id = id, .position = at, .pressedAt = at};
    // The press is kept even without a target, so IsPressed holds until the release.
    presses[id] = {pointer, target};
    if (target) target->OnPointerDown(pointer);
}

void Input::DeliverMove(Vec2 to, int id) {
    const auto found = presses.find(id);
    if (found == presses.end()) return;
    HeldPress& press = found->second;
    press.pointer.delta = to - std::exchange(press.pointer.position, to);

    // Travel counts from where the press began, so many small moves add up to a drag. If nobody
    // takes it, the next move asks again.
    const Vec2 travel = to - press.pointer.pressedAt;
    if (!press.dragging && travel.Length() > DRAG_THRESHOLD) {
        PointerTarget* taker =
            FirstUpward(press.target.Get(), [&](PointerTarget& each) { return each.TakesDrag(travel); });
        if (!taker) return;
        if (taker != press.target.Get()) press.target->OnPointerCancel();
        press.target = taker;
        press.dragging = true;
    }
    // Checked afresh, since the cancel handler above may have destroyed or disabled the new
    // target.
    if (press.dragging && press.target && press.target->IsInteractable()) press.target->OnDrag(press.pointer);
}

void Input::DeliverRelease(Vec2 at, int id) {
    // Taken out of the map first, so handlers called below no longer see this press as held.
    auto entry = presses.extract(id);
    if (!entry) return;
    HeldPress& press = entry.mapped();
    press.pointer.position = at;
    onAnyRelease(at);
    if (!press.target) return;
    if (!press.target->IsInteractable()) return press.target->OnPointerCancel();

    // A button shrinks under the finger, so a press that has not moved counts as inside. Something that has come
    // over the target since the press, such as a panel opened by another finger, takes the tap away.
    const PointerTarget* now = TargetAt(at);
    const bool stayed = Distance(at, press.pointer.pressedAt) <= DRAG_THRESHOLD;
    const bool covered =
        now != press.target.Get() && IsInside(*press.target, press.target->GetObject().WorldTransform(), at);
    // For example, a finger that moved 5 units on a button's edge may now lie just outside the
    // shrunken button. Nothing covers the button at that point, so it is still a tap.
    press.target->OnPointerUp(press.pointer, now == press.target.Get() || (stayed && !covered));
}

void Input::DeliverBack() {
    onAnyBack();
    const BackHandler* chosen = nullptr;
    for (const BackHandler& each : backHandlers) {
        // With `>=`, a later entry on the same layer replaces an earlier one.
        if (each.owner && each.owner->IsRunning() && (!chosen || each.layer >= chosen->layer)) chosen = &each;
    }
    // Runs a copy, because the handler may call HandleBack, which can move or erase the stored
    // one.
    if (chosen && chosen->handler) Action(chosen->handler)();
}

}  // namespace engine
