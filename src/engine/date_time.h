#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A calendar instant with no zone attached, from 0001-01-01 (the default) to the year 9999.
struct DateTime {
    static constexpr std::int64_t TICKS_PER_SECOND = 10'000'000;
    static constexpr int SECONDS_PER_DAY = 86'400;

    std::int64_t ticks = 0;  ///< 100 ns each

    /// None for a date or time that does not exist.
    static std::optional<DateTime> Of(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    /// Reads "2026-06-15T10:00:00"; the time may be left out.
    static std::optional<DateTime> ParseIso(std::string_view text);
    static DateTime FromSecondsSince2000(double seconds);

    /// The form in which instants are stored.
    double SecondsSince2000() const;

    int Year() const;
    int Month() const;
    int Day() const;
    /// From 1.
    int DayOfYear() const;
    /// 0 is Sunday.
    int DayOfWeek() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    /// 20260615.
    int DateNumber() const { return Year() * 10000 + Month() * 100 + Day(); }
    DateTime Midnight() const;
    std::string ToIso() const;

    /// Both stop at the ends of the calendar.
    DateTime AddSeconds(double seconds) const;
    DateTime AddDays(double days) const { return AddSeconds(days * SECONDS_PER_DAY); }
    /// In seconds.
    double operator-(DateTime earlier) const { return double(ticks - earlier.ticks) / TICKS_PER_SECOND; }
    auto operator<=>(const DateTime&) const = default;
};

/// A length of time as a countdown shows it. A negative one reads as zero.
struct TimeSpan {
    explicit TimeSpan(double totalSeconds);

    int days, hours, minutes, seconds;

    int TotalHours() const { return days * 24 + hours; }
    int TotalMinutes() const { return TotalHours() * 60 + minutes; }
};

}  // namespace engine
