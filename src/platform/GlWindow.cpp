#include "platform/GlWindow.h"

#include <SDL.h>
#include <fmt/format.h>
#include <string>
#include <thread>

namespace {

[[noreturn]] void Fail(std::string_view what) {
    const std::string reason = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error(fmt::format("{} ({})", what, reason));
}

/// Without a graphics card the frames are drawn on the processor, on four threads: each thread more takes more of the
/// cores' time in all, for frames that come little sooner, and fewer show each frame later.
void DrawOnFourCores() {
    constexpr unsigned kDrawingThreads = 4;
    const unsigned cores = std::thread::hardware_concurrency();
    if (cores == 0) return;  // Unknown: the driver decides.
    SDL_setenv("LP_NUM_THREADS", std::to_string(std::min(cores, kDrawingThreads)).c_str(), 0);
}

}  // namespace

GlWindow::GlWindow(Mode mode, const char* title, glm::ivec2 size) {
    const bool offScreen = mode == Mode::OffScreen;
    if (offScreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_setenv("MESA_GLES_VERSION_OVERRIDE", "3.0", 0);  // Anything newer is an error in tests, not on a phone.
    }
    DrawOnFourCores();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("Cannot open a display");
    if (!offScreen && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
        SDL_SetError("no desktop was found");
        Fail("Cannot open a display");
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    const Uint32 flags =
        SDL_WINDOW_OPENGL | (offScreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    context_ = window_ ? SDL_GL_CreateContext(window_) : nullptr;
    if (!context_) Fail("The game needs OpenGL ES 3.0, which this computer's graphics driver does not offer");
}

GlWindow::~GlWindow() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GlWindow::Present() { SDL_GL_SwapWindow(window_); }
