#pragma once

#include "platform/Device.h"
#include "platform/GlWindow.h"

#include <optional>

/// A device with no window, for tools and tests. Its frames take no waiting, its clock follows the frames,
/// and its input is whatever is sent to it.
class WindowlessDevice final : public Device {
public:
    glm::ivec2 size{540, 1080};
    int framesPerSecond = 60;  ///< Holds whatever rate the game asks for.
    bool drawsFrames = false;
    DateTime utcNow = *DateTime::ParseIso("2026-03-01T12:00:00Z");
    TimeSpan utcOffset;

    // What the game has asked of it.
    bool textInputWanted = false;
    std::string clipboard;
    std::vector<std::string> openedUrls;

    WindowlessDevice() { info.hasSpeakers = false; }

    /// Arrives with the next frame.
    void Send(DeviceEvent event) { events_.push_back(std::move(event)); }

    std::vector<DeviceEvent> TakeEvents(bool) override { return std::exchange(events_, {}); }
    double AwaitFrame(int) override;
    glm::ivec2 WindowSize() const override { return size; }
    bool DrawsFrames() const override { return drawsFrames; }
    void RequireGraphics() override;
    void Present() override;
    DateTime UtcNow() const override { return utcNow; }
    TimeSpan UtcOffset() const override { return utcOffset; }
    void SetTextInput(bool wanted) override { textInputWanted = wanted; }
    void SetClipboard(const std::string& text) override { clipboard = text; }
    void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }

private:
    std::vector<DeviceEvent> events_;
    std::optional<GlWindow> window_;
};
