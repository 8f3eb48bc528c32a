#pragma once

#include "Playtest.h"
#include "core/EnumNames.h"
#include "core/Strings.h"

/// What follows a command's name on its line, taken a word at a time.
class Arguments {
public:
    explicit Arguments(std::string_view text) : rest_(Trim(text)) {}

    bool IsEmpty() const { return rest_.empty(); }
    std::string_view Word();
    std::string_view Rest() { return std::exchange(rest_, {}); }

    template <class T = float> T Number() {
        const std::string_view word = Word();
        const auto number = ParseNumber<T>(word);
        if (!number) Fail("'{}' is not a number", word);
        return *number;
    }

    /// A member of an enumeration, whatever the case of its letters.
    template <class E> E Member() { return static_cast<E>(MemberOf(EnumMembers<E>())); }

private:
    int MemberOf(std::span<const EnumMember> members);

    std::string_view rest_;
};

/// Defining one of these, in any file, adds a command to the scripts.
struct Command {
    using Action = void (*)(Playtest&, Arguments&);

    Command(std::string_view name, Action action);

    /// Runs one line of a script. `#` starts a comment.
    static void Run(Playtest& playtest, std::string_view line);
};
