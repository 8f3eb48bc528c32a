/*
 * Turns a call into one line of JSON and appends it to the service's file, cutting the file down
 * once it has grown too large. Record builds the line and handles failures, while AppendLine
 * reports them by throwing.
 */
#include "platform/services/Journal.h"

#include "core/Files.h"
#include "core/Log.h"
#include "core/Strings.h"
#include "platform/Device.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

Json AsJson(std::monostate) { return nullptr; }
// Widened directly, 0.1f would be written as 0.10000000149011612. Going through its shortest text
// gives 0.1.
Json AsJson(float number) { return ParseNumber<double>(fmt::to_string(number)).value_or(0); }  // No spurious digits.
Json AsJson(const EventValue::Member& member) { return member.name; }
Json AsJson(const auto& value) { return value; }

Json ToJson(const EventValue& value) {
    return std::visit([](const auto& held) { return AsJson(held); }, value.held);
}

void DropOlderHalf(const std::filesystem::path& file) {
    const std::string lines = ReadWholeFile(file).value_or("");
    // For 300000 bytes the search starts at 168928, and the cut falls after the next line break,
    // so the kept part begins with a whole line. If no break follows, the file is emptied.
    const size_t cut = lines.find('\n', lines.size() - std::min(lines.size(), Journal::kLargestFile / 2));
    WriteWholeFile(file, cut == lines.npos ? "" : lines.substr(cut + 1));
}

void AppendLine(const std::filesystem::path& file, const std::string& line) {
    std::filesystem::create_directories(file.parent_path());
    // std::endl flushes, so a failed write shows in the stream's state before it is tested.
    if (!(std::ofstream(file, std::ios::app) << line << std::endl)) throw std::runtime_error("it cannot be written");
    if (std::filesystem::file_size(file) > Journal::kLargestFile) DropOlderHalf(file);
}

}  // namespace

void Journal::Record(std::string_view call, const std::vector<EventValue>& arguments, const EventData& data) {
    const Device& device = Device::Current();
    Json line{{"at", device.UtcNow().ToIso()}, {"call", call}};
    // "arguments" and "data" come into being with their first entry, so a call without them has
    // neither key.
    for (const EventValue& argument : arguments) line["arguments"].push_back(ToJson(argument));
    for (const auto& [key, value] : data) line["data"][key] = ToJson(value);

    try {
        // An indent of -1 keeps the JSON on one line, on which DropOlderHalf relies. Invalid UTF-8
        // is replaced, where the default handler would throw.
        AppendLine(device.info.dataFolder / "services" / fmt::format("{}.jsonl", name_),
                   line.dump(-1, ' ', false, Json::error_handler_t::replace));
    } catch (const std::exception& failure) {
        if (!std::exchange(hasWarned_, true)) Log::Warning("The {} journal is not kept: {}", name_, failure.what());
    }
}
