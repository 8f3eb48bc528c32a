/*
 * AwaitFrame moves the clock on by one frame, 1/60 s at 60; Present does nothing until
 * RequireGraphics has opened the window.
 */
#include "platform/WindowlessDevice.h"

double WindowlessDevice::AwaitFrame(int) {
    const double seconds = 1.0 / framesPerSecond;
    utcNow = utcNow + TimeSpan::FromSeconds(seconds);
    return seconds;
}

void WindowlessDevice::RequireGraphics() {
    if (!window_) window_.emplace(GlWindow::Mode::OffScreen, "", size);
}

void WindowlessDevice::Present() {
    if (window_) window_->Present();
}
