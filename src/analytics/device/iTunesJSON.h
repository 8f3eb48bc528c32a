#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

/// The reply to a store lookup on iOS, as far as the game uses it.
namespace iTunesJSON {

struct Result {
    int64_t trackId = 0;
};

struct Rootobject {
    int resultCount = 0;
    std::vector<Result> results;
};

/// Keeps only the results that have an id. A text that is no reply at all has none.
Rootobject Parse(std::string_view reply);

}  // namespace iTunesJSON
