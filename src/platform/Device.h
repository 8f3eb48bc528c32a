#pragma once

#include "core/DateTime.h"
#include "platform/DeviceEvent.h"

#include <filesystem>
#include <string>
#include <vector>

/// What the device says about itself.
struct DeviceInfo {
    enum class Platform { Android, IOS };

    Platform platform = Platform::Android;
    std::string osDescription = "Desktop";
    std::string locale = "en_US";      ///< A language, and perhaps a country after an underscore.
    std::filesystem::path dataFolder;  ///< Where everything that outlasts a launch is kept.
    bool isEditor = false;             ///< An authoring tool is running the game: no adverts and no haptics.
    bool hasSpeakers = true;           ///< Whether to look for a sound card.
};

/// The window, the input and the clocks. There is one at a time.
class Device {
public:
    DeviceInfo info;

    static Device& Current();

    Device();
    Device(const Device&) = delete;
    virtual ~Device();

    /// What has happened since the last call. With `sleep` set, waits until something has.
    virtual std::vector<DeviceEvent> TakeEvents(bool sleep) = 0;
    /// Waits until the next frame is due, and returns the real seconds since the last one.
    virtual double AwaitFrame(int framesPerSecond) = 0;

    /// In pixels.
    virtual glm::ivec2 WindowSize() const = 0;
    /// Whether every frame is drawn. If not, only captures are.
    virtual bool DrawsFrames() const = 0;
    /// Makes an OpenGL ES 3.0 context current, creating it on first need. Throws when there is none to be had.
    virtual void RequireGraphics() = 0;
    /// Shows what has been drawn to the default framebuffer.
    virtual void Present() = 0;

    virtual DateTime UtcNow() const = 0;
    /// Local time minus UTC.
    virtual TimeSpan UtcOffset() const = 0;

    /// Raises or hides the keyboard. Text events come only while it is up.
    virtual void SetTextInput(bool wanted) = 0;
    virtual void SetClipboard(const std::string& text) = 0;
    virtual void OpenUrl(const std::string& url) = 0;
};

/// The folder that holds the running program.
std::filesystem::path ProgramFolder();
