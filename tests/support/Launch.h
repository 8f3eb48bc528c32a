#pragma once

#include "core/TemporaryFolder.h"
#include "engine/Application.h"
#include "engine/scene/SceneObject.h"
#include "platform/WindowlessDevice.h"

#include <gtest/gtest.h>

/// A test with a windowless device, a data folder and a resource overlay of its own. One launch is one process: CTest
/// runs each test by itself, and a test that relaunches runs each launch through InChildProcess.
/// A logged error fails the test unless the test takes it with TakeErrors.
class LaunchTest : public testing::Test {
public:
    LaunchTest();
    ~LaunchTest() override;

    /// Starts the real game, at its first scene.
    void StartGame();
    /// Starts the engine with an empty scene.
    void StartEngine();
    /// Quits normally. The end of the test does this if the test has not.
    void Stop();

    /// Runs `launch` in a process of its own, on the same data folder. Its failures fail the test.
    /// It ends as if killed, unless it calls Stop.
    void InChildProcess(const std::function<void()>& launch);

    /// Puts a file, named with its extension, where the game finds it before its own resources.
    void WriteResource(std::string_view fileName, std::string_view contents);
    /// Places a template written on the spot.
    SceneObject& Place(const std::string& yaml, SceneObject* parent = nullptr);

    void RunFrames(int count);
    void RunSeconds(float seconds);
    /// False if the condition does not come to hold in time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float seconds = 30);

    /// What has been logged since the last call.
    std::vector<std::string> TakeErrors() { return std::exchange(errors_, {}); }
    std::vector<std::string> TakeWarnings() { return std::exchange(warnings_, {}); }

    WindowlessDevice device;
    Application::Options options;

private:
    void FailOnErrors();

    TemporaryFolder folder_;
    std::vector<std::string> errors_, warnings_;
    bool running_ = false;
};

/// A LaunchTest that begins with the engine running on an empty scene.
class EngineTest : public LaunchTest {
public:
    EngineTest() { StartEngine(); }
};
