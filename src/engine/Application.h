#pragma once

#include <cstdint>
#include <filesystem>

/// One launch of the game on the current Device: Start, RunFrame until it says no more, Stop.
namespace Application {

struct Options {
    uint64_t seed = 1;
    std::filesystem::path overlay;  ///< Resources here are found before the packaged ones.
    bool developer = false;         ///< Shows the developer tools.
    bool loadFirstScene = true;
};

/// Throws when the game cannot start, in words fit for a player.
void Start(const Options& options);
/// Runs one frame, or sleeps while paused. False when the application has been asked to quit.
bool RunFrame();
/// Tells every component that the application is quitting, then takes everything down.
void Stop();

/// Ends the launch after this frame.
void Quit();
/// True from the beginning of Stop.
bool IsQuitting();
bool HasFocus();
bool IsDeveloper();

int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

}  // namespace Application
