/*
 * Converts between calendar fields, ISO text, seconds and a single count of ticks since the start
 * of year 1. Dividing the count by a day's ticks gives the date, which std::chrono turns into
 * year, month and day; the remainder gives the time of day. No time zone is applied anywhere.
 */
#include "engine/date_time.h"

#include <fmt/core.h>

#include <chrono>
#include <cmath>

#include "engine/string_tools.h"

namespace engine {
namespace {

namespace chrono = std::chrono;
using namespace std::chrono_literals;

constexpr std::int64_t TICKS_PER_DAY = DateTime::TICKS_PER_SECOND * DateTime::SECONDS_PER_DAY;
constexpr chrono::sys_days FIRST_DAY = 1y / 1 / 1;

constexpr std::int64_t TicksOf(chrono::sys_days day) {
    return (day - FIRST_DAY).count() * TICKS_PER_DAY;
}

constexpr std::int64_t YEAR_2000 = TicksOf(2000y / 1 / 1);
// The last tick of year 9999, the upper limit of `AddSeconds`.
constexpr std::int64_t LAST_TICK = TicksOf(10000y / 1 / 1) - 1;

chrono::sys_days DayOf(DateTime time) {
    return FIRST_DAY + chrono::days(time.ticks / TICKS_PER_DAY);
}

int SecondOfDay(DateTime time) {
    return int(time.ticks % TICKS_PER_DAY / DateTime::TICKS_PER_SECOND);
}

}  // namespace

std::optional<DateTime> DateTime::Of(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int min, int max) { return value >= min && value <= max; };
    if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31)) return std::nullopt;
    if (!within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) return std::nullopt;
    const chrono::year_month_day date = chrono::year(year) / month / day;
    // Catches days that pass the range check but are not in the month, such as 31 April or 29
    // February 2023.
    if (!date.ok()) return std::nullopt;
    return DateTime{TicksOf(date) + ((hour * 60 + minute) * 60 + second) * TICKS_PER_SECOND};
}

// Splits "2024-03-05T06:07:08" into six numbers at "-", "T" and ":". A piece that is no number
// becomes -1, which `Of` rejects in any field. A date alone has three pieces, and `resize` adds
// zeros for midnight.
std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    std::vector<int> fields;
    for (const std::string& piece : Split(ReplaceAll(ReplaceAll(std::string(text), "T", "-"), ":", "-"), '-')) {
        fields.push_back(ParseInt(piece).value_or(-1));
    }
    if (fields.size() != 3 && fields.size() != 6) return std::nullopt;
    fields.resize(6);
    return Of(fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]);
}

DateTime DateTime::FromSecondsSince2000(double seconds) {
    return DateTime{YEAR_2000}.AddSeconds(seconds);
}

double DateTime::SecondsSince2000() const {
    return *this - DateTime{YEAR_2000};
}

int DateTime::Year() const {
    return int(chrono::year_month_day(DayOf(*this)).year());
}

int DateTime::Month() const {
    return int(unsigned(chrono::year_month_day(DayOf(*this)).month()));
}

int DateTime::Day() const {
    return int(unsigned(chrono::year_month_day(DayOf(*this)).day()));
}

int DateTime::DayOfYear() const {
    // The added 1 makes 1 January day 1, so 1 February is day 32.
    return int((DayOf(*this) - chrono::sys_days(chrono::year(Year()) / 1 / 1)).count()) + 1;
}

int DateTime::DayOfWeek() const {
    // Sunday is 0 and Saturday 6.
    return int(chrono::weekday(DayOf(*this)).c_encoding());
}

int DateTime::Hour() const {
    return SecondOfDay(*this) / 3600;
}

int DateTime::Minute() const {
    // For 01:02:05, second 3725 of the day, 3725 / 60 is 62 and 62 % 60 leaves 2.
    return SecondOfDay(*this) / 60 % 60;
}

int DateTime::Second() const {
    return SecondOfDay(*this) % 60;
}

DateTime DateTime::Midnight() const {
    return {ticks - ticks % TICKS_PER_DAY};
}

std::string DateTime::ToIso() const {
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
}

DateTime DateTime::AddSeconds(double seconds) const {
    // NaN would pass through the clamp below and has no meaningful rounding to an integer.
    if (std::isnan(seconds)) return *this;
    // Limited while still a double, so that a huge or infinite step never reaches `llround`. The
    // result stops at the first or last tick instead of leaving years 1 to 9999.
    const double step = std::clamp(seconds * TICKS_PER_SECOND, -double(LAST_TICK), double(LAST_TICK));
    return {std::clamp<std::int64_t>(std::clamp<std::int64_t>(ticks, 0, LAST_TICK) + std::llround(step), 0, LAST_TICK)};
}

TimeSpan::TimeSpan(double totalSeconds) {
    constexpr double LONGEST = 2e9;
    // Negative spans and NaN fail the comparison and become zero, and the cap keeps the value
    // within a 32-bit int. Fractions are dropped: 90061.9 seconds give 1 day, 1 hour, 1 minute and
    // 1 second.
    const int whole = totalSeconds > 0 ? int(std::min(totalSeconds, LONGEST)) : 0;
    days = whole / DateTime::SECONDS_PER_DAY;
    hours = whole / 3600 % 24;
    minutes = whole / 60 % 60;
    seconds = whole % 60;
}

}  // namespace engine
