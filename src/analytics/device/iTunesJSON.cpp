/*
 * Reduces a store's reply to its integer track ids and counts those kept.
 */
#include "analytics/device/iTunesJSON.h"

#include <nlohmann/json.hpp>

iTunesJSON::Rootobject iTunesJSON::Parse(std::string_view reply) {
    // Malformed text yields a discarded value, for which `contains` is false, so the next check
    // returns empty.
    const auto json = nlohmann::json::parse(reply, nullptr, /*allow_exceptions=*/false);
    Rootobject root;
    if (!json.contains("results") || !json["results"].is_array()) return root;
    for (const nlohmann::json& result : json["results"])
        if (result.contains("trackId") && result["trackId"].is_number_integer())
            root.results.push_back({result["trackId"].get<int64_t>()});
    root.resultCount = root.results.size();
    return root;
}
