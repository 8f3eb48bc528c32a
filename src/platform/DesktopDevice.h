#pragma once

#include "platform/Device.h"
#include "platform/GlWindow.h"

#include <chrono>

union SDL_Event;

/// The real device: a window, with the mouse as one more finger. Minimising it pauses the game.
class DesktopDevice final : public Device {
public:
    /// An empty `dataFolder` stands for the user's data directory.
    DesktopDevice(const char* title, const std::filesystem::path& dataFolder);

    std::vector<DeviceEvent> TakeEvents(bool sleep) override;
    double AwaitFrame(int framesPerSecond) override;
    glm::ivec2 WindowSize() const override;
    bool DrawsFrames() const override { return true; }
    void RequireGraphics() override {}
    void Present() override { window_.Present(); }
    DateTime UtcNow() const override;
    TimeSpan UtcOffset() const override;
    void SetTextInput(bool wanted) override;
    void SetClipboard(const std::string& text) override;
    void OpenUrl(const std::string& url) override;

private:
    using Clock = std::chrono::steady_clock;

    std::optional<DeviceEvent> Translate(const SDL_Event& event) const;
    std::optional<DeviceEvent> MouseTouch(TouchEvent::Kind kind, uint32_t mouse, int x, int y) const;

    GlWindow window_;
    Clock::time_point lastFrame_ = Clock::now(), nextFrame_ = lastFrame_;
};
