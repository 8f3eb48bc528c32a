/*
 * Carries one launch of the application from set-up to shutdown and steps its frames by hand. The
 * constructor only prepares the device, the options and a log listener, so a test can still change
 * them before it starts the game or the engine.
 */
#include "support/Launch.h"

#include "core/Files.h"
#include "engine/resources/Data.h"
#include "engine/resources/Template.h"

#include <sys/wait.h>
#include <unistd.h>

LaunchTest::LaunchTest() {
    device.info.dataFolder = folder_.Path() / "data";
    options.overlay = folder_.Path() / "overlay";
    Log::Listen([this](Log::Level level, std::string_view message) {
        if (level == Log::Level::Error) errors_.emplace_back(message);
        if (level == Log::Level::Warning) warnings_.emplace_back(message);
    });
}

LaunchTest::~LaunchTest() {
    // Stopping comes first, so that errors logged while quitting count too. The listener goes last
    // because it holds this object.
    Stop();
    FailOnErrors();
    Log::Listen({});
}

void LaunchTest::StartGame() {
    // Belongs to the process, not to the fixture. A forked child has its own copy, so launches in
    // children leave the parent's false.
    static bool launched = false;
    if (std::exchange(launched, true)) throw std::logic_error("One launch to a process: run the tests with ctest");
    Application::Start(options);
    running_ = true;
}

void LaunchTest::StartEngine() {
    options.loadFirstScene = false;
    StartGame();
}

void LaunchTest::Stop() {
    if (std::exchange(running_, false)) Application::Stop();
}

void LaunchTest::InChildProcess(const std::function<void()>& launch) {
    // Output still in the buffers would be copied into the child and printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        Log::Guarded(launch);
        FailOnErrors();
        std::fflush(nullptr);
        // Failures recorded in the child stay in its memory, so the exit status carries them to
        // the parent. _exit runs no destructors, hence no Stop.
        _exit(HasFailure());
    }
    int status = -1;
    waitpid(child, &status, 0);
    EXPECT_EQ(status, 0) << "The launch above failed";
}

void LaunchTest::WriteResource(std::string_view fileName, std::string_view contents) {
    WriteWholeFile(options.overlay / fileName, contents);
}

SceneObject& LaunchTest::Place(const std::string& yaml, SceneObject* parent) {
    Template written;
    written.ReadData(Data::Parse(yaml, "test"));
    return written.Place(parent);
}

void LaunchTest::RunFrames(int count) {
    while (count-- > 0) Application::RunFrame();
}

void LaunchTest::RunSeconds(float seconds) { RunFrames(std::lround(seconds * device.framesPerSecond)); }

bool LaunchTest::RunUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before each frame and once more on return, so it must give the same
    // answer when asked twice.
    for (int frame = 0; frame < seconds * device.framesPerSecond && !condition(); ++frame) RunFrames(1);
    return condition();
}

void LaunchTest::FailOnErrors() {
    for (const std::string& error : TakeErrors()) ADD_FAILURE() << "Logged: " << error;
}
