/*
 * Text helpers; Split and Trim return views into the caller's text, which must outlive them.
 */
#include "core/Strings.h"

#include <algorithm>
#include <cctype>

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    // Empty pieces are kept: "a,,b" gives three, and an empty text gives one.
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1))
        pieces.push_back(text.substr(0, end));
    pieces.push_back(text);
    return pieces;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const size_t first = text.find_first_not_of(kSpace);
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // An empty `from` matches at every position, so the loop might not end.
    if (from.empty()) return text;
    // Skips what was just inserted, so replacing "a" with "aa" ends.
    for (size_t at = 0; (at = text.find(from, at)) != text.npos; at += to.size()) text.replace(at, from.size(), to);
    return text;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    // tolower is undefined for negative values, hence the unsigned letter.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    return std::ranges::equal(a, b, {}, lower, lower);
}
