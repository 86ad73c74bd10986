#pragma once

#include "engine/date_time.h"

namespace platform {

/// The device's calendar clock. The player can set it to anything, forward or back.
class Clock {
public:
    virtual ~Clock() = default;

    virtual engine::DateTime UtcNow() const = 0;
    /// Local time minus UTC; not always whole hours.
    virtual int UtcOffsetSeconds() const = 0;

    engine::DateTime LocalNow() const { return UtcNow().AddSeconds(UtcOffsetSeconds()); }
};

engine::DateTime UtcNow();
engine::DateTime LocalNow();

}  // namespace platform
