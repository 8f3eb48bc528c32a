#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// A program's options, listed once for both parsing and the usage text.
class CommandLine {
public:
    static constexpr size_t kOneOrMore = -1;  ///< A count of operands.

    /// `synopsis` is the first line of the usage text, such as "playtest [OPTIONS] SCRIPT".
    explicit CommandLine(std::string synopsis) : synopsis_(std::move(synopsis)) {}

    void Flag(std::string_view name, std::string_view help, bool& value);
    /// `accept` returns false for a value that it cannot use.
    void Option(std::string_view name, std::string_view valueName, std::string_view help,
                std::function<bool(std::string_view)> accept);

    /// The arguments that are not options. Prints the usage and ends the process on `--help`, on anything it does not
    /// understand, and unless there are exactly `operandCount` of them.
    std::vector<std::string> Parse(int argc, char** argv, size_t operandCount) const;

private:
    struct Entry {
        std::string_view name, valueName, help;
        std::function<bool(std::string_view)> accept;
    };

    [[noreturn]] void Refuse(std::string_view problem) const;
    std::string Usage() const;

    std::string synopsis_;
    std::vector<Entry> entries_;
};

std::optional<int> ParsePositive(std::string_view text);
/// "540x1080".
std::optional<glm::ivec2> ParseSize(std::string_view text);

/// For CommandLine::Option: stores the text as it is.
template <class T> auto StoreIn(T& value) {
    return [&value](std::string_view text) { return value = text, true; };
}

/// For CommandLine::Option: stores what `parse` makes of the text, if anything.
template <class T, class Parse> auto StoreIn(T& value, Parse parse) {
    return [&value, parse](std::string_view text) {
        const auto parsed = parse(text);
        if (parsed) value = *parsed;
        return parsed.has_value();
    };
}
