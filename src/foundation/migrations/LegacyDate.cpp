/*
 * Turns a date saved as text in some locale's format into a DateTime. ISO is tried first; failing
 * that, the digit runs are pulled out and the order of day, month and year is inferred from them,
 * with the device's locale as the tie-breaker.
 */
#include "foundation/migrations/LegacyDate.h"

#include "core/Log.h"
#include "core/Strings.h"
#include "foundation/prefs/PrefsValueHandler.h"
#include "platform/Device.h"

namespace {

std::vector<int> NumbersIn(std::string text) {
    // "7/9/2021 4:05:00 PM" becomes 7, 9, 2021, 4, 5, 0; the separators and the PM are lost here.
    std::ranges::replace_if(text, [](char c) { return c < '0' || c > '9'; }, ' ');
    std::vector<int> numbers;
    for (const std::string_view digits : Split(text, ' '))
        if (!digits.empty()) numbers.push_back(ParseNumber<int>(digits).value_or(-1));
    return numbers;
}

int On24HourClock(int hour, std::string_view text) {
    const auto says = [text](std::string_view word) { return text.find(word) != text.npos; };
    // 4 PM gives 16 and 12 PM gives 12, while 12 AM below gives 0.
    if (says("PM") || says("pm") || says("p.")) return hour % 12 + 12;
    if (says("AM") || says("am") || says("a.")) return hour % 12;
    return hour;
}

std::optional<DateTime> ParseLocalisedDate(const std::string& text) {
    if (const auto date = DateTime::ParseIso(text)) return date;
    std::vector<int> n = NumbersIn(text);
    if (n.size() < 3 || n.size() > 6) return std::nullopt;
    // Missing time parts become zero, so a bare date reads as midnight.
    n.resize(6);

    const auto on = [&](int year, int month, int day) {
        return DateTime::FromCalendar({year, month, day, On24HourClock(n[3], text), n[4], n[5]});
    };
    // No day or month exceeds 31, so a larger first number must be the year.
    if (n[0] > 31) return on(n[0], n[1], n[2]);
    const auto monthFirst = on(n[2], n[0], n[1]), dayFirst = on(n[2], n[1], n[0]);
    // 7/9/2021 is valid both ways: 9 July for a US locale, 7 September elsewhere.
    if (monthFirst && dayFirst) return Device::Current().info.locale.ends_with("US") ? monthFirst : dayFirst;
    return monthFirst ? monthFirst : dayFirst;
}

}  // namespace

std::optional<DateTime> ReadLegacyDate(const std::string& key) {
    const std::string text = PrefsValueHandler::GetString(key, "");
    const std::optional<DateTime> date = ParseLocalisedDate(text);
    if (!date && !text.empty()) Log::Warning("The stored value of \"{}\" is not a date", key);
    return date;
}
