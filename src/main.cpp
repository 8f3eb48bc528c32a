/*
 * Reads the command line, creates the desktop device and runs frames until RunFrame returns false.
 * An exception from the device or the application is logged and gives exit status 1.
 */
#include "core/CommandLine.h"
#include "core/Log.h"
#include "engine/Application.h"
#include "platform/DesktopDevice.h"

#include <random>

int main(int argc, char** argv) {
    Application::Options options{.seed = std::random_device()()};
    std::filesystem::path dataFolder;

    CommandLine commandLine("tumblewick [OPTIONS]");
    commandLine.Option("--data-dir", "DIR", "keep the save there, not in the user's data directory",
                       StoreIn(dataFolder));
    commandLine.Flag("--developer", "show the developer tools", options.developer);
    commandLine.Parse(argc, argv, 0);

    try {
        // Created before Start and destroyed after Stop, so it outlives the running application.
        DesktopDevice device("Tumblewick Scurry", dataFolder);
        Application::Start(options);
        while (Application::RunFrame()) {
        }
        Application::Stop();
        return 0;
    } catch (const std::exception& failure) {
        Log::Error("{}", failure.what());
        return 1;
    }
}
