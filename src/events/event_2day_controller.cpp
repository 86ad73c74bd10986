/*
 * Keeps an event's start stamp and joined flag in preferences, under the two keys that the
 * subclass passes in, so both outlast the component. A start writes the stamp and clears the flag;
 * a reset zeroes the stamp alone.
 */
#include "events/event_2day_controller.h"

#include "events/common/event_clock.h"
#include "events/common/event_keys.h"

namespace events {

using platform::Prefs;

void Event2DayController::StartEvent() {
    Prefs().SetInt(startKey, NowStamp());
    SetJoined(false);
}

void Event2DayController::ResetEvent() {
    Prefs().SetInt(startKey, 0);
}

int Event2DayController::TimeStartEvent() const {
    return Prefs().GetInt(startKey);
}

bool Event2DayController::IsWithin(double span) const {
    const double left = GetTimeActive();
    return left > 0 && left <= span;
}

bool Event2DayController::IsJoined() const {
    return IsSet(hasShowKey);
}

bool Event2DayController::AwaitsIntroduction() const {
    return Prefs().GetInt(hasShowKey) == 0;
}

void Event2DayController::SetJoined(bool joined) {
    Prefs().SetInt(hasShowKey, joined);
}

}  // namespace events
