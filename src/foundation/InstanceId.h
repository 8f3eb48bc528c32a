#pragma once

#include "core/Random.h"

#include <string>

/// Names one goal instance for as long as it is saved. An empty id is no id.
struct InstanceId {
    std::string id;

    InstanceId() = default;
    InstanceId(std::string text) : id(std::move(text)) {}
    operator const std::string&() const { return id; }

    static InstanceId NewId() { return Random.Guid(); }

    bool IsValid() const { return !id.empty(); }
    bool Equals(const InstanceId& other) const { return *this == other; }
    bool operator==(const InstanceId&) const = default;
};
