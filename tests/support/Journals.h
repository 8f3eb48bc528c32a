#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

/// The lines that a local service has written since this was last asked.
std::vector<nlohmann::ordered_json> TakeJournal(const std::string& name);
/// The same in brief, without the data: "DesignEvent(death, 3)".
std::vector<std::string> TakeCalls(const std::string& name);
