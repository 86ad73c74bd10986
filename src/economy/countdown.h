#pragma once

#include "engine/component.h"

namespace economy {

/// A stored timer: the seconds that were left at an instant, itself in seconds since 2000.
struct Countdown {
    int seconds = 0;
    double stamp = 0;

    /// The same timer as of `now`. The stamp moves by whole seconds only, so that asking often loses no time, and a
    /// clock that was set back takes none away. The seconds may go below 0.
    Countdown At(double now) const;
};

double UtcSeconds();
double LocalSeconds();

/// Calls `tick` at once, and then every second of real time until the tween is killed or the owner is gone.
engine::Tween EverySecond(const engine::Component& owner, const engine::Action& tick);

}  // namespace economy
