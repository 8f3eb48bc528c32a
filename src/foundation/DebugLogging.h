/*
 * Puts a system's prefix before its error messages and drops its other messages.
 */
#pragma once

#include "core/Log.h"

#include <string>

/// A system's own voice in the log. Only its errors are heard.
class DebugLogging {
public:
    enum class DebugTypes { None, Console, ConsoleWithOnScreenErrors, OnScreen };

    DebugTypes debugType;
    std::string prefix;

    // Every type but None is stored as Console, and a prefix gets one trailing space if it lacks
    // it.
    DebugLogging(DebugTypes type, std::string name)
        : debugType(type == DebugTypes::None ? type : DebugTypes::Console), prefix(std::move(name)) {
        if (!prefix.empty() && !prefix.ends_with(' ')) prefix += ' ';
    }

    void Log(std::string_view) const {}
    void LogWarning(std::string_view) const {}
    void LogError(std::string_view message) const {
        // The leading :: is needed because the member Log hides the namespace.
        if (debugType != DebugTypes::None) ::Log::Error("{}{}", prefix, message);
    }
};
