/*
 * Reads the time in UTC as engine ticks, and the local zone's present offset from UTC.
 */
#include "platform/desktop/system_clock.h"

#include <chrono>
#include <ctime>

namespace platform {

engine::DateTime SystemClock::UtcNow() const {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, engine::DateTime::TICKS_PER_SECOND>>;
    const auto since1970 = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    // system_clock counts from 1970, so the ticks up to then are added.
    return {engine::DateTime::Of(1970, 1, 1)->ticks + since1970.count()};
}

int SystemClock::UtcOffsetSeconds() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // East of UTC is positive, and daylight saving is included.
    return localtime_r(&now, &local) ? int(local.tm_gmtoff) : 0;
}

}  // namespace platform
