/*
 * Reads the clock as stamps for the offers, and turns remaining seconds into the texts that
 * countdowns show.
 */
#include "shop/timing.h"

#include <fmt/core.h>

#include "economy/countdown.h"
#include "engine/date_time.h"

namespace shop {

float UtcStamp() {
    return float(economy::UtcSeconds());
}

float LocalStamp() {
    return float(economy::LocalSeconds());
}

std::string ClockText(double seconds) {
    const engine::TimeSpan left(seconds);
    return fmt::format("{:02}:{:02}:{:02}", left.TotalHours(), left.minutes, left.seconds);
}

std::string OfferCountdownText(double seconds) {
    const engine::TimeSpan left(seconds);
    // 3599 seconds give " 59:59" and 3600 give " 01:00:00".
    return left.TotalHours() > 0 ? " " + ClockText(seconds) : fmt::format(" {:02}:{:02}", left.minutes, left.seconds);
}

std::string CooldownText(int seconds) {
    // A cooldown of 3600 starts at "00:59:59".
    return ClockText(seconds - 1);
}

}  // namespace shop
