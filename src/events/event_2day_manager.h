#pragma once

#include <array>

#include "core/config/level_data.h"
#include "events/event_2day_controller.h"

namespace events {

/// Puts the events on the home screen and decides whose turn it is. It lives only as long as that screen.
class Event2DayManager : public engine::Component, public engine::Single<Event2DayManager> {
public:
    /// The rotation: when the current event is no longer live, starts the next one. While that is in use, as when
    /// it is paying a box of its last run, the rotation waits for the next visit.
    void SetDataRemote();
    Event2DayController& GetCurrentEventActive() const;
    /// Moves the rotation on by one.
    Event2DayController& GetNextEventActive();
    Event2DayController& GetEventActiveByID(TypeEvent2Day typeEvent) const;

    /// Shows that event's introduction if it is due; a visit has room for one.
    bool Introduce(TypeEvent2Day typeEvent);
    /// Whether an event with a reward box has the screen, or takes it now because it was kept waiting. Its panel
    /// continues the popups when it is done.
    bool ShowsRewardBox();
    /// Flies tokens from the restaurant to the button of every event that the credited win counted for.
    void SpawnIconEvent(engine::Vec2 from, const core::LevelData& won) const;

private:
    void OnCreate() override;
    Event2DayController& NextInTurn() const;

    std::array<engine::Ref<Event2DayController>, core::EVENT_2DAY_COUNT> event2Days;
    bool hasIntroduced = false;
};

}  // namespace events
