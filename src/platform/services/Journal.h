#pragma once

#include "platform/services/EventData.h"

/// Where a service's local form writes down what it is asked: "services/<name>.jsonl" in the data folder, a call to
/// a line. Never hand it a key.
class Journal {
public:
    /// A file that outgrows this many bytes loses its older half.
    static constexpr size_t kLargestFile = 256 << 10;

    explicit constexpr Journal(std::string_view name) : name_(name) {}

    /// A file that cannot be written is warned of once, and play goes on.
    void Record(std::string_view call, const std::vector<EventValue>& arguments = {}, const EventData& data = {});

private:
    std::string_view name_;
    bool hasWarned_ = false;
};
