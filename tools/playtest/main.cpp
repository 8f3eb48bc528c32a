// Plays the real game from a script, as fast as it can. docs/playtest.md lists the commands.
#include "core/CommandLine.h"
#include "core/Log.h"
#include "core/TemporaryFolder.h"
#include "engine/Application.h"
#include "player/Command.h"

#include <fstream>
#include <iostream>

namespace {

/// Returns the script's name.
std::string ReadCommandLine(int argc, char** argv, WindowlessDevice& device, Application::Options& options) {
    // The options write straight into the device and the game's options, so a value set there
    // beforehand stands unless its option is given.
    CommandLine line("playtest [OPTIONS] SCRIPT    (- is standard input)");
    line.Option("--data-dir", "DIR", "the data folder; otherwise a temporary one", StoreIn(device.info.dataFolder));
    line.Option("--seed", "N", "seeds all randomness", StoreIn(options.seed, ParseNumber<uint64_t>));
    line.Option("--utc", "TIME", "where the system clock starts, as 2026-03-01T12:00:00Z",
                StoreIn(device.utcNow, DateTime::ParseIso));
    line.Option("--size", "WxH", "the screen", StoreIn(device.size, ParseSize));
    line.Option("--fps", "N", "frames per game second", StoreIn(device.framesPerSecond, ParsePositive));
    line.Option("--locale", "LOCALE", "the device's locale, as pt_BR", StoreIn(device.info.locale));
    line.Option("--overlay", "DIR", "resources here are found before the packaged ones", StoreIn(options.overlay));
    line.Flag("--draw", "draw every frame, not only for shot", device.drawsFrames);
    line.Flag("--developer", "show the developer tools", options.developer);
    return line.Parse(argc, argv, 1)[0];
}

}  // namespace

int main(int argc, char** argv) {
    WindowlessDevice device;
    Application::Options options;
    const std::string scriptName = ReadCommandLine(argc, argv, device, options);

    std::optional<TemporaryFolder> temporary;
    // Made only when no folder was named. It is declared out here so that it outlasts the game,
    // which runs inside the try block.
    if (device.info.dataFolder.empty()) device.info.dataFolder = temporary.emplace().Path();

    std::string firstError;
    // Only the first line of the first error is kept, as later ones may just follow from it.
    // Nothing is thrown here, in the midst of whatever code is logging; requireCleanLog does that
    // afterwards.
    Log::Listen([&](Log::Level level, std::string_view message) {
        if (level == Log::Level::Error && firstError.empty()) firstError = message.substr(0, message.find('\n'));
    });
    const auto requireCleanLog = [&] {
        if (!firstError.empty()) Fail("the game logged an error: {}", firstError);
    };

    int lineNumber = 0;
    try {
        std::ifstream file(scriptName);
        std::istream& script = scriptName == "-" ? std::cin : file;
        if (!script) Fail("the script cannot be read");

        Playtest playtest(device);
        // Subscribed before the game starts, so that the log is checked from the first frame on.
        const Subscription logWatch = playtest.afterFrame.Subscribe(requireCleanLog);
        Application::Start(options);
        for (std::string line; std::getline(script, line);) {
            ++lineNumber;
            Command::Run(playtest, line);
        }
        Application::Stop();
        // Stopping can log errors too, and no frame follows that would report them.
        requireCleanLog();
        return 0;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}:{}: failed with seed {}: {}\n", scriptName, lineNumber, options.seed, failure.what());
        // _Exit runs no destructors, so the temporary folder has to be removed by hand first.
        temporary.reset();
        std::_Exit(1);  // The game is left as it failed: it neither saves nor logs after that line.
    }
}
