/*
 * Keeps the script commands by name and runs one line of a script at a time. Command objects
 * register themselves when constructed; Run then splits off the name and hands the rest to the
 * action, which takes its arguments word by word.
 */
#include "Command.h"

#include <ranges>

namespace {

std::map<std::string_view, Command::Action>& Actions() {
    // Built on first use, because commands in other source files register before main, in no fixed
    // order.
    static std::map<std::string_view, Command::Action> actions;
    return actions;
}

}  // namespace

std::string_view Arguments::Word() {
    if (rest_.empty()) Fail("an argument is missing");
    const std::string_view word = rest_.substr(0, rest_.find_first_of(" \t"));
    // Trimmed so that nothing is left after the last word, which Run relies on.
    rest_ = Trim(rest_.substr(word.size()));
    return word;
}

int Arguments::MemberOf(std::span<const EnumMember> members) {
    const std::string_view word = Word();
    for (const EnumMember& member : members)
        if (EqualIgnoringCase(member.name, word)) return member.value;
    Fail("'{}' is not one of {}", word, fmt::join(members | std::views::transform(&EnumMember::name), ", "));
}

Command::Command(std::string_view name, Action action) { Actions()[name] = action; }

void Command::Run(Playtest& playtest, std::string_view line) {
    Arguments arguments(line.substr(0, line.find('#')));
    if (arguments.IsEmpty()) return;

    const std::string_view name = arguments.Word();
    if (!Actions().contains(name)) Fail("there is no command '{}'", name);
    Actions().at(name)(playtest, arguments);
    // Found only after the action has run, so its effects have already happened by then.
    if (!arguments.IsEmpty()) Fail("'{}' is more than {} takes", arguments.Rest(), name);
}
