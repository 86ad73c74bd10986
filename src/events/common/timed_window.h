#pragma once

#include "core/config/feature_switches.h"

namespace events {

/// A configured window within which each player gets a run of their own, counted from their first sight of it.
class TimedWindow {
public:
    TimedWindow(const core::DiceEventData& record, const char* firstSightKey)
        : record(record), firstSightKey(firstSightKey) {}

    /// Switched on, unlocked and within its dates.
    bool IsOpen() const;
    /// Begins the player's run unless it has begun.
    void StampFirstSight() const;
    /// Until the run or the window ends, whichever comes first.
    double SecondsLeft() const;

private:
    const core::DiceEventData& record;
    const char* firstSightKey;
};

}  // namespace events
