#include "economy/countdown.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include <fmt/core.h>

#include "engine/date_time.h"
#include "platform/clock.h"

namespace economy {

Countdown Countdown::At(double now, ClockBack back) const {
    const double elapsed = std::floor(now - stamp);
    if (!std::isfinite(elapsed) || (elapsed < 0 && back == ClockBack::CostsNothing)) return {seconds, now};
    const int left = int(std::clamp(seconds - elapsed, double(INT_MIN), double(INT_MAX)));
    // Where the seconds stop at an end, the stamp moves only by what was taken, so that the end instant holds.
    return {left, stamp + (double(seconds) - left)};
}

std::string HoursMinutesSeconds(int seconds) {
    const engine::TimeSpan left(std::max(seconds, 0));
    return fmt::format("{:02}:{:02}:{:02}", left.TotalHours(), left.minutes, left.seconds);
}

double UtcSeconds() {
    return platform::UtcNow().SecondsSince2000();
}

double LocalSeconds() {
    return platform::LocalNow().SecondsSince2000();
}

engine::Tween EverySecond(const engine::Component& owner, const engine::Action& tick) {
    tick();
    return owner.Tweens().Every(1, 1, tick).RealTime();
}

}  // namespace economy
