#include "core/EnumNames.h"

#include "core/Strings.h"

#include <algorithm>

// The spelling ends "[Values = <Suit::Hearts, (Suit)2, ...>]": a cast stands where no member has the value.
std::vector<EnumMember> detail::ReadMembers(std::string_view spelling) {
    std::vector<EnumMember> members;
    int index = 0, depth = 0;
    for (std::string_view candidate : Split(spelling.substr(0, spelling.rfind('>')), ',')) {
        // The name of a local enumeration has its function's parameters in it, commas and all.
        depth += std::ranges::count(candidate, '(') - std::ranges::count(candidate, ')');
        if (depth > 0) continue;
        const int value = CandidateValue(index++);
        const size_t lastMark = candidate.find_last_of(":)");
        if (candidate[lastMark] == ':') members.push_back({value, candidate.substr(lastMark + 1)});
    }
    std::ranges::sort(members, {}, &EnumMember::value);
    members.erase(std::ranges::unique(members, {}, &EnumMember::value).begin(), members.end());
    return members;
}
