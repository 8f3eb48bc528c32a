#include "core/EnumNames.h"

#include "core/Strings.h"

#include <algorithm>

// The spelling ends "[Values = <Suit::Hearts, (Suit)2, ...>]": a cast stands where no member has the value.
std::vector<EnumMember> detail::ReadMembers(std::string_view spelling) {
    std::vector<EnumMember> members;
    int index = 0;
    for (std::string_view candidate : Split(spelling.substr(0, spelling.rfind('>')), ',')) {
        const int value = CandidateValue(index++);
        const size_t lastMark = candidate.find_last_of(":)");
        if (candidate[lastMark] == ':') members.push_back({value, candidate.substr(lastMark + 1)});
    }
    std::ranges::sort(members, {}, &EnumMember::value);
    members.erase(std::ranges::unique(members, {}, &EnumMember::value).begin(), members.end());
    return members;
}
