#pragma once

#include "core/live/event_2day_data_manager.h"
#include "engine/graphics.h"

namespace core {

/// A badge with an event's icon and a number, as the level's display and the win panel show it.
class EventIcon : public engine::Component {
public:
    static constexpr engine::Vec2 SIZE{110, 110};

    /// A badge under `parent`, already initialised.
    static EventIcon& Spawn(engine::Object& parent, engine::Vec2 at, int value, TypeEvent2Day type);

    /// Pops in after a second and counts up to `value`.
    void Init(int value, TypeEvent2Day type);
    TypeEvent2Day Type() const { return typeEvent; }
    /// "x7", as a level counts it.
    void SetCount(int value);

private:
    void OnCreate() override;

    TypeEvent2Day typeEvent = TypeEvent2Day::SuperChef;
    engine::Ref<engine::Image> iconEvent;
    engine::Ref<engine::Text> txtCount;
    engine::Tween counting;
};

}  // namespace core
