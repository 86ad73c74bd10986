#pragma once

#include <string>

#include "engine/component.h"

namespace economy {

/// What a clock that was set back does to a timer; each feature says which it takes.
enum class ClockBack {
    /// The time since the stamp is negative and is taken off all the same, so the timer grows by as much, and
    /// setting the clock forward again takes that back.
    Lengthens,
    /// Nothing passes: the stamp moves back to the clock and the seconds stay.
    CostsNothing,
};

/// A stored timer: the seconds that were left at an instant, itself in seconds since 2000.
struct Countdown {
    int seconds = 0;
    double stamp = 0;

    /// The same timer as of `now`. The whole seconds since the stamp are taken off and the stamp moves on by as
    /// many, so that asking often loses no time and the instant at which the timer ends stays where it was. The
    /// seconds may go below 0, and stop at the ends of an int.
    Countdown At(double now, ClockBack back) const;
};

/// "hh:mm:ss", the hours not stopping at a day.
std::string HoursMinutesSeconds(int seconds);

double UtcSeconds();
double LocalSeconds();

/// Calls `tick` at once, and then every second of real time until the tween is killed or the owner is gone.
engine::Tween EverySecond(const engine::Component& owner, const engine::Action& tick);

}  // namespace economy
