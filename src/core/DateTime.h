#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// A length of time, in ticks of 100 nanoseconds.
struct TimeSpan {
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kTicksPerMinute = kTicksPerSecond * 60;
    static constexpr int64_t kTicksPerHour = kTicksPerMinute * 60;
    static constexpr int64_t kTicksPerDay = kTicksPerHour * 24;

    int64_t ticks = 0;

    /// Lengths beyond ten thousand years are cut to that.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
    static TimeSpan FromDays(double days) { return FromHours(days * 24); }

    double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
    double TotalMinutes() const { return TotalSeconds() / 60; }
    double TotalHours() const { return TotalMinutes() / 60; }
    double TotalDays() const { return TotalHours() / 24; }

    // The parts of "2 days, 3 hours, 4 minutes and 5 seconds".
    int Days() const { return static_cast<int>(ticks / kTicksPerDay); }
    int Hours() const { return static_cast<int>(ticks / kTicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(ticks / kTicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }

    TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
    TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
    auto operator<=>(const TimeSpan&) const = default;
};

/// A moment, in ticks since the first of January of the year 1.
struct DateTime {
    static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;  ///< The end of the year 9999.

    struct Calendar {
        int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    };

    int64_t ticks = 0;

    /// Nothing for a count outside the years 1 to 9999.
    static std::optional<DateTime> FromTicks(int64_t ticks);
    /// Nothing for a date or time that does not exist.
    static std::optional<DateTime> FromCalendar(Calendar date);
    /// Reads "2026-03-01", or "2026-03-01T12:00:00" with an optional fraction and "Z" or "+01:00"; the result is UTC.
    static std::optional<DateTime> ParseIso(std::string_view text);
    static DateTime UnixEpoch() { return {621'355'968'000'000'000}; }

    Calendar ToCalendar() const;
    /// "2026-03-01T12:00:00Z", with as much of a fraction as there is.
    std::string ToIso() const;

    /// Stops at either end of the calendar.
    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + TimeSpan{-span.ticks}; }
    TimeSpan operator-(DateTime other) const { return {ticks - other.ticks}; }
    auto operator<=>(const DateTime&) const = default;
};
