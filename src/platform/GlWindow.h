#pragma once

#include "core/Math.h"

struct SDL_Window;

/// An SDL window with an OpenGL ES 3.0 context, which is current while it lives.
class GlWindow {
public:
    enum class Mode { OnScreen, OffScreen };

    /// Throws, in words fit for a player, when there is no display or no context.
    GlWindow(Mode mode, const char* title, glm::ivec2 size);
    GlWindow(const GlWindow&) = delete;
    ~GlWindow();

    SDL_Window* Handle() const { return window_; }
    void Present();

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};
