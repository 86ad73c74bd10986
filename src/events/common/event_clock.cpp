/*
 * Reads the local clock as seconds since 2000, keeps instants in preferences, and writes remaining
 * seconds as text. The formatters share TimeSpan's split into units and differ in which units they
 * keep and when they fall back to a shorter form.
 */
#include "events/common/event_clock.h"

#include <fmt/core.h>

#include "core/data/saturating.h"
#include "platform/clock.h"
#include "platform/preferences.h"

namespace events {

double Now() {
    return platform::LocalNow().SecondsSince2000();
}

int NowStamp() {
    return core::Saturated(Now());
}

double StoredInstant(const char* key) {
    return platform::Prefs().GetFloat(key);
}

// At about 800 million seconds neighbouring floats lie 64 apart, so 800,000,030 is stored as
// 800,000,000 and an end can shift by up to 32 seconds.
void StoreInstant(const char* key, double instant) {
    platform::Prefs().SetFloat(key, float(instant));
}

namespace countdown {

using engine::TimeSpan;

namespace {

// Smaller units are cut off, not rounded: 93,784 seconds, or 1d 2h 3m 4s, gives " 01d 02h" with a
// space as the gap.
std::string LargestTwo(TimeSpan left, const char* gap) {
    if (left.days > 0) return fmt::format(" {:02}d{}{:02}h", left.days, gap, left.hours);
    if (left.hours > 0) return fmt::format(" {:02}h{}{:02}m", left.hours, gap, left.minutes);
    return fmt::format(" {:02}m{}{:02}s", left.minutes, gap, left.seconds);
}

}  // namespace

std::string TwoUnits(double seconds) {
    return LargestTwo(TimeSpan(seconds), " ");
}

std::string TwoUnitsTight(double seconds) {
    return LargestTwo(TimeSpan(seconds), "");
}

std::string Hours(double seconds) {
    const TimeSpan left(seconds);
    return left.TotalHours() > 0 ? fmt::format(" {:02}h {:02}m", left.TotalHours(), left.minutes) : TwoUnits(seconds);
}

std::string HoursInFull(double seconds) {
    const TimeSpan left(seconds);
    return left.TotalHours() > 0 ? fmt::format("{} {:02}s", Hours(seconds), left.seconds) : TwoUnits(seconds);
}

// Under a day the hours stay even at zero: 184 seconds gives "00h03m04s", where UpToThreeUnits
// gives " 03m04s".
std::string ThreeUnits(double seconds) {
    const TimeSpan left(seconds);
    if (left.days > 0) return fmt::format("{:02}d{:02}h{:02}m", left.days, left.hours, left.minutes);
    return fmt::format("{:02}h{:02}m{:02}s", left.hours, left.minutes, left.seconds);
}

std::string UpToThreeUnits(double seconds) {
    return TimeSpan(seconds).TotalHours() > 0 ? " " + ThreeUnits(seconds) : TwoUnitsTight(seconds);
}

std::string Digital(double seconds) {
    const TimeSpan left(seconds);
    if (left.TotalHours() > 0) return fmt::format(" {:02}:{:02}:{:02}", left.TotalHours(), left.minutes, left.seconds);
    return fmt::format(" {:02}:{:02}", left.minutes, left.seconds);
}

std::string WithColons(double seconds) {
    const TimeSpan left(seconds);
    std::string text = " ";
    if (left.days > 0) text += fmt::format("{:02}d:", left.days);
    // Tests the total hours but prints the hours of the day, so 86,584 seconds keeps its zero: "
    // 01d:00h:03m:04s".
    if (left.TotalHours() > 0) text += fmt::format("{:02}h:", left.hours);
    return text + fmt::format("{:02}m:{:02}s", left.minutes, left.seconds);
}

}  // namespace countdown
}  // namespace events
