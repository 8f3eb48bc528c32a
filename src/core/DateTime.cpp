/*
 * Converts between tick counts, calendar fields and ISO text. Parsing checks the shape of the text
 * first, then reads digits at fixed positions, and FromCalendar decides whether the date exists.
 * Formatting goes the other way through ToCalendar. Sums pass through operator+, which holds the
 * result within the calendar.
 */
#include "core/DateTime.h"

#include "core/Strings.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fmt/format.h>

namespace {

// Seven digits count units of 100 nanoseconds, so a fraction padded to this length is already a
// number of ticks.
constexpr int kFractionDigits = 7;
constexpr std::chrono::sys_days kFirstDay = std::chrono::year(1) / 1 / 1;

/// Whether the text has the pattern's shape, where '0' stands for any digit.
bool HasShape(std::string_view text, std::string_view pattern) {
    // Texts of different lengths are unequal, so a match also proves the length that NumberAt's
    // fixed positions rely on.
    return std::ranges::equal(text, pattern, [](char c, char p) { return p == '0' ? c >= '0' && c <= '9' : c == p; });
}

int NumberAt(std::string_view text, size_t start, size_t length) {
    return ParseNumber<int>(text.substr(start, length)).value_or(0);
}

/// Takes a leading ".123" off the text.
TimeSpan TakeFraction(std::string_view& text) {
    if (!text.starts_with('.')) return {};
    const size_t end = std::min(text.find_first_not_of("0123456789", 1), text.size());
    std::string digits(text.substr(1, end - 1));
    // Pads or cuts to seven digits: ".5" becomes "5000000", which is half a second in ticks, and
    // an eighth digit is dropped without rounding.
    digits.resize(kFractionDigits, '0');
    text.remove_prefix(end);
    return {NumberAt(digits, 0, kFractionDigits)};
}

std::optional<TimeSpan> ParseZone(std::string_view text) {
    if (text.empty() || text == "Z") return TimeSpan{};
    if (!HasShape(text, "+00:00") && !HasShape(text, "-00:00")) return std::nullopt;
    // The sign covers hours and minutes alike: "-01:30" is -(60 + 30) = -90 minutes.
    return TimeSpan::FromMinutes((text[0] == '-' ? -1 : 1) * (NumberAt(text, 1, 2) * 60 + NumberAt(text, 4, 2)));
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    constexpr auto kLimit = static_cast<double>(DateTime::kMaxTicks);
    // NaN becomes zero, and clamping comes before rounding because llround has no defined result
    // for a value beyond its range.
    return {std::isnan(seconds) ? 0 : std::llround(std::clamp(seconds * kTicksPerSecond, -kLimit, kLimit))};
}

std::optional<DateTime> DateTime::FromTicks(int64_t ticks) {
    return ticks >= 0 && ticks <= kMaxTicks ? std::optional(DateTime{ticks}) : std::nullopt;
}

std::optional<DateTime> DateTime::FromCalendar(Calendar date) {
    const auto within = [](int value, int min, int max) { return value >= min && value <= max; };
    if (!within(date.year, 1, 9999) || !within(date.month, 1, 12) || !within(date.day, 1, 31)) return std::nullopt;
    if (!within(date.hour, 0, 23) || !within(date.minute, 0, 59) || !within(date.second, 0, 59)) return std::nullopt;
    const std::chrono::year_month_day day = std::chrono::year(date.year) / date.month / date.day;
    // The ranges above let 31 April through; this is where it is turned down, along with 29
    // February outside leap years.
    if (!day.ok()) return std::nullopt;
    return DateTime{(std::chrono::sys_days(day) - kFirstDay).count() * TimeSpan::kTicksPerDay +
                    (date.hour * 3600 + date.minute * 60 + date.second) * TimeSpan::kTicksPerSecond};
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    constexpr std::string_view kShape = "0000-00-00T00:00:00";
    if (HasShape(text, "0000-00-00")) return ParseIso(std::string(text) + "T00:00:00");
    // substr shortens itself for a short text, which then fails on length.
    if (!HasShape(text.substr(0, kShape.size()), kShape)) return std::nullopt;

    const auto moment = FromCalendar({NumberAt(text, 0, 4), NumberAt(text, 5, 2), NumberAt(text, 8, 2),
                                      NumberAt(text, 11, 2), NumberAt(text, 14, 2), NumberAt(text, 17, 2)});
    text.remove_prefix(kShape.size());
    const TimeSpan fraction = TakeFraction(text);
    const auto zone = ParseZone(text);
    // The offset says how far local time is ahead of UTC, so it is subtracted: 12:00+01:00 is
    // 11:00Z.
    return moment && zone ? std::optional(*moment + fraction - *zone) : std::nullopt;
}

DateTime::Calendar DateTime::ToCalendar() const {
    // Ticks count from the first day of year 1, so the moment's age splits into whole days and a
    // time of day.
    const TimeSpan age{ticks};
    const std::chrono::year_month_day day = kFirstDay + std::chrono::days(age.Days());
    return {int(day.year()), int(unsigned(day.month())), int(unsigned(day.day())), age.Hours(), age.Minutes(),
            age.Seconds()};
}

std::string DateTime::ToIso() const {
    const Calendar date = ToCalendar();
    std::string fraction = fmt::format(".{:07}", ticks % TimeSpan::kTicksPerSecond);
    // Cuts trailing zeros: ".5000000" becomes ".5". For ".0000000" nothing is found, and npos + 1
    // wraps to 0, which removes the point too.
    fraction.resize(fraction.find_last_not_of(".0") + 1);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}Z", date.year, date.month, date.day, date.hour,
                       date.minute, date.second, fraction);
}

DateTime DateTime::operator+(TimeSpan span) const {
    // Clamps the span instead of the sum, so the addition cannot overflow while `ticks` is within
    // 0..kMaxTicks. Five ticks minus ten gives 0.
    return {ticks + std::clamp(span.ticks, -ticks, kMaxTicks - ticks)};
}
