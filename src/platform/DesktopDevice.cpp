/*
 * Connects the engine to a desktop through SDL: window, input, frame timing, clock, clipboard and
 * links. The constructor fills in the device's details and sets up the window. TakeEvents then
 * drains SDL's queue through Translate, which reports mouse and fingers alike as touches in
 * drawable pixels, and AwaitFrame paces the frames and measures them. The two share lastFrame_,
 * which TakeEvents resets after a sleep.
 */
#include "platform/DesktopDevice.h"

#include "core/Log.h"

#include <SDL.h>
#include <thread>

namespace {

constexpr glm::ivec2 kPreferredSize{540, 1080};
constexpr int kMouseFinger = -1;

// For memory that SDL allocates and the caller must release; it is freed on every way out.
template <class T> std::unique_ptr<T, decltype(&SDL_free)> Owned(T* memory) { return {memory, SDL_free}; }

std::filesystem::path UserDataFolder(const char* title) {
    const auto path = Owned(SDL_GetPrefPath("", title));
    if (!path) throw std::runtime_error(fmt::format("Cannot find a folder to save in ({})", SDL_GetError()));
    // The text is copied into the returned path before its owner frees it.
    return path.get();
}

std::optional<std::string> PreferredLocale() {
    const auto locale = Owned(SDL_GetPreferredLocales());
    // SDL ends the list with an entry that has no language, so an empty list stops here. Only the
    // first choice is used: "en" with "US" gives "en_US".
    if (!locale || !locale->language) return std::nullopt;
    return locale->country ? fmt::format("{}_{}", locale->language, locale->country) : locale->language;
}

/// Shrinks a window that is taller than its desktop, keeping its shape.
void FitOnDesktop(SDL_Window* window) {
    SDL_Rect desktop;
    // Without known bounds the window keeps its size.
    if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window), &desktop) != 0) return;
    // A usable height of 1000 gives 900, and the next line a width of 900 * 540 / 1080 = 450.
    // Multiplying first matters, since 540 / 1080 is 0 in whole numbers.
    const int height = std::min(kPreferredSize.y, desktop.h * 9 / 10);
    SDL_SetWindowSize(window, height * kPreferredSize.x / kPreferredSize.y, height);
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

Key KeyOf(SDL_Keycode code) {
    // Relies on Key listing its letters in alphabetical order without gaps, as SDL does.
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + code - SDLK_a);
    switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Return;
    case SDLK_PAUSE: return Key::Pause;
    case SDLK_SPACE: return Key::Space;
    case SDLK_TAB: return Key::Tab;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_LSHIFT: return Key::LeftShift;
    case SDLK_RSHIFT: return Key::RightShift;
    default: return Key::None;
    }
}

std::optional<DeviceEvent> TranslateWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: return FocusEvent{true};
    case SDL_WINDOWEVENT_FOCUS_LOST: return FocusEvent{false};
    case SDL_WINDOWEVENT_MINIMIZED: return PauseEvent{true};
    // Either one means that the window can be seen again, so a pause may end that never began.
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: return PauseEvent{false};
    default: return std::nullopt;
    }
}

}  // namespace

DesktopDevice::DesktopDevice(const char* title, const std::filesystem::path& dataFolder)
    : window_(GlWindow::Mode::OnScreen, title, kPreferredSize) {
    // A folder given by the caller wins, and the user's own is then not looked up at all.
    info.dataFolder = dataFolder.empty() ? UserDataFolder(title) : dataFolder;
    info.locale = PreferredLocale().value_or(info.locale);
    info.osDescription = SDL_GetPlatform();

    FitOnDesktop(window_.Handle());
    // A third of the preferred size, 180 by 360, which keeps the shape.
    SDL_SetWindowMinimumSize(window_.Handle(), kPreferredSize.x / 3, kPreferredSize.y / 3);
    // Lets the click that brings the window to the front count as a touch too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Asks for vertical sync; if it is refused, AwaitFrame still holds the pace.
    SDL_GL_SetSwapInterval(1);
    // SDL may start with text input on; text events should come only after SetTextInput(true).
    SDL_StopTextInput();
}

std::vector<DeviceEvent> DesktopDevice::TakeEvents(bool sleep) {
    if (sleep) {
        // With a null argument the event stays in the queue, for the loop below to collect.
        SDL_WaitEvent(nullptr);
        lastFrame_ = Clock::now();  // Time asleep belongs to no frame.
    }
    std::vector<DeviceEvent> events;
    for (SDL_Event event; SDL_PollEvent(&event);)
        if (auto translated = Translate(event)) events.push_back(std::move(*translated));
    return events;
}

std::optional<DeviceEvent> DesktopDevice::Translate(const SDL_Event& event) const {
    using enum TouchEvent::Kind;
    // SDL gives finger positions as shares of the window, so 0.5 across a 540 pixel width becomes
    // 270.
    const auto finger = [&](TouchEvent::Kind kind) {
        return TouchEvent{kind, static_cast<int>(event.tfinger.fingerId),
                          Vec2(event.tfinger.x, event.tfinger.y) * Vec2(WindowSize())};
    };

    switch (event.type) {
    case SDL_FINGERDOWN: return finger(Down);
    case SDL_FINGERMOTION: return finger(Move);
    case SDL_FINGERUP: return finger(Up);
    case SDL_MOUSEMOTION: return MouseTouch(Move, event.motion.which, event.motion.x, event.motion.y);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
        return MouseTouch(event.button.state == SDL_PRESSED ? Down : Up, event.button.which, event.button.x,
                          event.button.y);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // Keys that KeyOf does not know are dropped here.
        if (KeyOf(event.key.keysym.sym) == Key::None) return std::nullopt;
        return KeyEvent{KeyOf(event.key.keysym.sym), event.key.state == SDL_PRESSED, event.key.repeat != 0};
    case SDL_TEXTINPUT: return TextEvent{event.text.text};
    case SDL_WINDOWEVENT: return TranslateWindowEvent(event.window);
    case SDL_APP_WILLENTERBACKGROUND: return PauseEvent{true};
    case SDL_APP_DIDENTERFOREGROUND: return PauseEvent{false};
    case SDL_APP_TERMINATING:
    case SDL_QUIT: return QuitEvent{};
    default: return std::nullopt;
    }
}

std::optional<DeviceEvent> DesktopDevice::MouseTouch(TouchEvent::Kind kind, uint32_t mouse, int x, int y) const {
    if (mouse == SDL_TOUCH_MOUSEID) return std::nullopt;  // The echo of a real finger.
    glm::ivec2 points;
    // Mouse positions come in window points, which can be coarser than pixels: in a window 540
    // points and 1080 pixels wide, x = 100 becomes 200.
    SDL_GetWindowSize(window_.Handle(), &points.x, &points.y);
    return TouchEvent{kind, kMouseFinger, Vec2(x, y) * Vec2(WindowSize()) / Vec2(points)};
}

// Not every display waits for its refresh, so frames keep a timetable of their own. A late one is not made up for.
double DesktopDevice::AwaitFrame(int framesPerSecond) {
    // Returns at once when the time has already passed.
    std::this_thread::sleep_until(nextFrame_);
    const Clock::time_point now = Clock::now();
    // At 60 frames a second the slots lie about 16.7 ms apart. Waking 5 ms late keeps the
    // timetable; waking 40 ms late restarts it from now, which avoids a burst of catch-up frames.
    // A rate of zero or less is treated as 1, so the division holds.
    nextFrame_ = std::max(nextFrame_ + Clock::duration(std::chrono::seconds(1)) / std::max(framesPerSecond, 1), now);
    // Gives the seconds since the previous frame, or since the last wake-up, and makes this moment
    // the new mark.
    return std::chrono::duration<double>(now - std::exchange(lastFrame_, now)).count();
}

glm::ivec2 DesktopDevice::WindowSize() const {
    glm::ivec2 size;
    // In pixels, which on a dense display outnumber the window's points.
    SDL_GL_GetDrawableSize(window_.Handle(), &size.x, &size.y);
    return size;
}

DateTime DesktopDevice::UtcNow() const {
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
    // The system clock counts from the Unix epoch, so its reading, cut to whole ticks, is added to
    // that date.
    return DateTime::UnixEpoch() +
           TimeSpan{duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch()).count()};
}

TimeSpan DesktopDevice::UtcOffset() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // The offset is in seconds east of UTC with daylight saving included, 3600 for one hour ahead;
    // a failed conversion counts as UTC.
    return TimeSpan::FromSeconds(localtime_r(&now, &local) ? local.tm_gmtoff : 0);
}

void DesktopDevice::SetTextInput(bool wanted) { wanted ? SDL_StartTextInput() : SDL_StopTextInput(); }

void DesktopDevice::SetClipboard(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

void DesktopDevice::OpenUrl(const std::string& url) {
    // A failure is only logged, so the caller does not learn of it.
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Could not open {}: {}", url, SDL_GetError());
}
