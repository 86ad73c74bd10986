#pragma once

#include <string>

namespace shop {

inline constexpr int HOUR = 3600;

/// Now, in the single precision in which the offers store their instants: steps of about a minute. The rules compare
/// with these; countdowns use the exact clock, so that they move every second.
float UtcStamp();
float LocalStamp();

/// "25:00:00". A negative time reads as zero, here and below.
std::string ClockText(double seconds);
/// " 25:00:00", and " 59:59" under an hour.
std::string OfferCountdownText(double seconds);
/// The same as `ClockText`, leaving out the second that is running.
std::string CooldownText(int seconds);

}  // namespace shop
