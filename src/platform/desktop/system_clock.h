#pragma once

#include "platform/clock.h"

namespace platform {

/// The operating system's clock and time zone.
class SystemClock : public Clock {
public:
    engine::DateTime UtcNow() const override;
    int UtcOffsetSeconds() const override;
};

}  // namespace platform
