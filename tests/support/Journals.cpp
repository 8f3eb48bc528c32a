/*
 * Reads the JSON lines that a local service wrote to the data folder, and deletes the file so that
 * the next call sees only newer ones.
 */
#include "support/Journals.h"

#include "platform/Device.h"

#include <fstream>

std::vector<nlohmann::ordered_json> TakeJournal(const std::string& name) {
    const std::filesystem::path path = Device::Current().info.dataFolder / "services" / (name + ".jsonl");
    std::vector<nlohmann::ordered_json> lines;
    std::ifstream file(path);
    // A missing file gives no lines and so an empty result. A malformed line throws before the
    // file is removed.
    for (std::string line; std::getline(file, line);) lines.push_back(nlohmann::ordered_json::parse(line));
    std::filesystem::remove(path);
    return lines;
}

std::vector<std::string> TakeCalls(const std::string& name) {
    std::vector<std::string> calls;
    for (nlohmann::ordered_json& line : TakeJournal(name)) {
        std::vector<std::string> arguments;
        // Strings lose their quotes and numbers pass through double, so a stored 3 reads as 3.
        // Anything else stays as JSON, such as true or a list.
        for (const auto& argument : line["arguments"])
            arguments.push_back(argument.is_string()   ? argument.get<std::string>()
                                : argument.is_number() ? fmt::to_string(argument.get<double>())
                                                       : argument.dump());
        calls.push_back(fmt::format("{}({})", line["call"].get<std::string>(), fmt::join(arguments, ", ")));
    }
    return calls;
}
