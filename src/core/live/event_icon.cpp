/*
 * Builds a badge from an icon and a number and animates both. Spawn creates it and calls Init,
 * which runs the pop and the count as two separate tweens.
 */
#include "core/live/event_icon.h"

#include "ui/kit.h"

namespace core {
namespace {

constexpr float POP_DELAY = 1, COUNT_DELAY = 1.25f, TWEEN_SECONDS = 0.5f;

}  // namespace

EventIcon& EventIcon::Spawn(engine::Object& parent, engine::Vec2 at, int value, TypeEvent2Day type) {
    auto& icon = parent.AddChild("event_icon", at, SIZE).Add<EventIcon>();
    icon.Init(value, type);
    return icon;
}

void EventIcon::OnCreate() {
    iconEvent = ui::Icon(GetObject(), "", {0, 10}, 90);
    txtCount = ui::Label(GetObject(), "", {0, -38}, {SIZE.x, 50}, ui::Heading(38));
}

void EventIcon::Init(int value, TypeEvent2Day type) {
    typeEvent = type;
    iconEvent->picture = Event2DayDataManager::GetIconEventByID(type);
    // An earlier count would otherwise go on overwriting the text.
    counting.Kill();
    txtCount->Set(0);
    // In real time, since the win panel shows its badges over a frozen level.
    counting = Tweens().Count(0, value, TWEEN_SECONDS, [this](int count) { txtCount->Set(count); });
    counting.Delayed(COUNT_DELAY).RealTime();
    // The current scale is remembered as the full size before it is cleared. The pop runs from 1
    // to 1.5 s, the count from 1.25 to 1.75 s.
    const engine::Vec2 origin = std::exchange(GetObject().scale, {});
    Tweens().Scale(GetObject(), origin, TWEEN_SECONDS).Eased(engine::Ease::OutBack).Delayed(POP_DELAY).RealTime();
}

void EventIcon::SetCount(int value) {
    counting.Kill();
    txtCount->Set("x" + std::to_string(value));
}

}  // namespace core
