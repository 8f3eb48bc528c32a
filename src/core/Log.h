#pragma once

#include <fmt/format.h>
#include <functional>
#include <string_view>

/// Messages for developers, on standard error.
namespace Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view message);
/// Also hands every message to `listener`, in place of any earlier one.
void Listen(std::function<void(Level, std::string_view)> listener);

template <class... Args> void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args> void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args> void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Runs `work`; what it throws is logged as an error, and play goes on.
template <class Work> void Guarded(Work&& work) {
    try {
        work();
    } catch (const std::exception& failure) {
        Write(Level::Error, failure.what());
    }
}

}  // namespace Log
