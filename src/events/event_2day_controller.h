#pragma once

#include "core/live/event_2day_data_manager.h"
#include "economy/home_access.h"

namespace events {

using core::TypeEvent2Day;
using economy::Home;

/// One of the events that take turns on the home screen.
class Event2DayController : public engine::Component {
public:
    TypeEvent2Day Type() const { return type; }

    /// Stamps the start and lets the introduction show again. Each event also clears its own progress.
    virtual void StartEvent();
    void ResetEvent();
    /// Whether the rotation stays with this event.
    virtual bool CheckActiveEvent() const = 0;
    virtual bool CheckEndTimeEvent() const { return GetTimeActive() > 0; }
    /// The seconds left of the span that the rotation watches.
    virtual double GetTimeActive() const = 0;
    /// The event's button, where its tokens land.
    virtual engine::Object& TransformIcon() const = 0;
    /// Shows the introduction when it is due, and says whether it did.
    virtual bool CanShowTut() = 0;
    /// Its panel is open or about to be, so a restart now would take the progress from under it.
    virtual bool IsInUse() const = 0;

protected:
    Event2DayController(TypeEvent2Day type, const char* startKey, const char* hasShowKey)
        : type(type), startKey(startKey), hasShowKey(hasShowKey) {}

    int TimeStartEvent() const;
    /// A clock that was set back leaves more than the whole span, which counts as over too.
    bool IsWithin(double span) const;
    /// Won levels count only for a player who has joined.
    bool IsJoined() const;
    bool AwaitsIntroduction() const;
    void SetJoined(bool joined);

private:
    TypeEvent2Day type;
    const char* startKey;
    const char* hasShowKey;
};

}  // namespace events
