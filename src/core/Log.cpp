/*
 * Passes each message to a coloured logger on standard error, then to the one listener, if set.
 */
#include "core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace {

std::function<void(Log::Level, std::string_view)> currentListener;

spdlog::logger& Logger() {
    // Built on the first message, so it does not depend on the order in which static objects are
    // set up.
    static spdlog::logger logger = [] {
        spdlog::logger made("game", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        made.set_pattern("%T.%e %^%l%$: %v");
        return made;
    }();
    return logger;
}

}  // namespace

void Log::Write(Level level, std::string_view message) {
    // Indexed by Log::Level, so the order must match that enumeration.
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    Logger().log(kLevels[static_cast<int>(level)], spdlog::string_view_t(message));
    if (currentListener) currentListener(level, message);
}

void Log::Listen(std::function<void(Level, std::string_view)> listener) { currentListener = std::move(listener); }
