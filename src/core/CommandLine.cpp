/*
 * Registers options as entries, then walks argv once, giving each option's text to its entry's
 * callback and returning the other words as operands. Register options before calling Parse.
 * Entries hold views of their names and help, and Flag's callback holds a reference to the bool,
 * so all of these must outlive the object.
 */
#include "core/CommandLine.h"

#include "core/Strings.h"

#include <algorithm>
#include <fmt/format.h>

void CommandLine::Flag(std::string_view name, std::string_view help, bool& value) {
    // The empty value name marks an option that takes no value. The assignment doubles as the
    // result, so accepting always succeeds.
    Option(name, "", help, [&value](std::string_view) { return value = true; });
}

void CommandLine::Option(std::string_view name, std::string_view valueName, std::string_view help,
                         std::function<bool(std::string_view)> accept) {
    entries_.push_back({name, valueName, help, std::move(accept)});
}

std::vector<std::string> CommandLine::Parse(int argc, char** argv, size_t operandCount) const {
    std::vector<std::string> operands;
    for (int i = 1; i < argc; ++i) {
        const std::string_view word = argv[i];
        if (word == "--help") {
            fmt::print("{}", Usage());
            std::exit(0);
        }
        // A lone "-" is an operand, but "-5" is looked up as an option.
        if (word == "-" || !word.starts_with('-')) {
            operands.emplace_back(word);
            continue;
        }
        const auto entry = std::ranges::find(entries_, word, &Entry::name);
        if (entry == entries_.end()) Refuse(fmt::format("Unknown option {}", word));
        const bool takesValue = !entry->valueName.empty();
        // Only an option with a value moves `i` on, and a missing value is refused before argv is
        // read. A flag's callback gets the flag's own word and ignores it.
        if ((takesValue && ++i == argc) || !entry->accept(argv[i]))
            Refuse(fmt::format("{} needs {}", word, entry->valueName));
    }
    // kOneOrMore is the largest size_t, so an empty list compares as smaller and reports "Too few
    // arguments".
    if (operandCount == kOneOrMore ? operands.empty() : operands.size() != operandCount)
        Refuse(operands.size() < operandCount ? "Too few arguments" : "Too many arguments");
    return operands;
}

void CommandLine::Refuse(std::string_view problem) const {
    fmt::print(stderr, "{}\n{}", problem, Usage());
    std::exit(2);
}

std::string CommandLine::Usage() const {
    std::string text = fmt::format("Usage: {}\n", synopsis_);
    for (const Entry& entry : entries_)
        text += fmt::format("  {:<20}{}\n", fmt::format("{} {}", entry.name, entry.valueName), entry.help);
    return text;
}

std::optional<int> ParsePositive(std::string_view text) {
    const auto number = ParseNumber<int>(text);
    // An empty optional compares less than any number, so text that failed to parse also ends up
    // as nothing.
    return number > 0 ? number : std::nullopt;
}

std::optional<glm::ivec2> ParseSize(std::string_view text) {
    const std::vector<std::string_view> sides = Split(text, 'x');
    if (sides.size() != 2 || !ParsePositive(sides[0]) || !ParsePositive(sides[1])) return std::nullopt;
    return glm::ivec2(*ParsePositive(sides[0]), *ParsePositive(sides[1]));
}
