/*
 * Runs the real window code and the built game against an X server started for the purpose, with
 * no need of a desktop. VirtualDisplay must exist before a DesktopDevice is made or RunGame is
 * called with a display wanted, since both find the server through DISPLAY. One test sends real
 * mouse and key input through xdotool, the other checks the message and exit code of starts that
 * fail.
 */
#include "platform/DesktopDevice.h"

#include "core/Strings.h"
#include "core/TemporaryFolder.h"

#include <csignal>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/prctl.h>
#include <sys/wait.h>

namespace {

/// An X server of its own, which DISPLAY names for as long as it lives.
class VirtualDisplay {
public:
    VirtualDisplay() {
        int ends[2];
        if (pipe(ends) != 0) throw std::runtime_error("No pipe");
        if ((server_ = fork()) == 0) {
            // The signal setting outlives the exec, so the server also goes when the test process
            // dies without running the destructor.
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            // With -displayfd the server picks a free display number itself and writes it to the
            // pipe once it is ready, so there is neither a clash of numbers nor a wait of guessed
            // length.
            execlp("Xvfb", "Xvfb", "-displayfd", std::to_string(ends[1]).c_str(), "-screen", "0", "800x600x24",
                   nullptr);
            // Reached only if the exec failed. A plain exit would run the parent's exit handlers
            // in the child.
            _exit(1);
        }
        // With this end left open, the read below would wait for ever on a server that died
        // instead of seeing the end of the pipe.
        close(ends[1]);
        char number[16]{};
        if (read(ends[0], number, sizeof number - 1) <= 0) throw std::runtime_error("Xvfb does not start");
        setenv("DISPLAY", fmt::format(":{}", Trim(number)).c_str(), 1);
    }
    ~VirtualDisplay() {
        kill(server_, SIGTERM);
        // Collects the ended child, which would otherwise stay as a zombie.
        waitpid(server_, nullptr, 0);
    }

private:
    pid_t server_;
};

/// What the game's own program writes and returns.
std::pair<std::string, int> RunGame(std::string_view environment, std::string_view arguments) {
    // The time limit ends a game that starts after all and stays open. Its error output is merged
    // in, as that is where messages may go.
    FILE* game =
        popen(fmt::format("env {} timeout 20 '{}/tumblewick' {} 2>&1", environment, ProgramFolder().string(), arguments)
                  .c_str(),
              "r");
    std::string output;
    for (int letter; (letter = std::fgetc(game)) != EOF;) output += static_cast<char>(letter);
    const int status = pclose(game);
    return {output, WEXITSTATUS(status)};
}

TEST(RealWindow, TakesAMouseDragAndAKey) {
    const VirtualDisplay display;
    const TemporaryFolder folder;
    DesktopDevice device("Test", folder.Path());
    device.TakeEvents(false);
    ASSERT_EQ(device.WindowSize(), glm::ivec2(270, 540)) << "It fits the desktop, centred";

    ASSERT_EQ(std::system("xdotool search --sync --name Test windowfocus --sync "
                          "mousemove 400 300 mousedown 1 mousemove 450 200 mouseup 1 key Escape"),
              0);
    std::vector<TouchEvent> presses;
    bool wentBack = false;
    for (int frame = 0; frame < 600 && !wentBack; ++frame, device.AwaitFrame(60)) {
        for (const DeviceEvent& event : device.TakeEvents(false)) {
            const auto* touch = std::get_if<TouchEvent>(&event);
            const auto* key = std::get_if<KeyEvent>(&event);
            if (touch && touch->kind != TouchEvent::Kind::Move) presses.push_back(*touch);
            // Escape is the last thing xdotool sends, so once it arrives both presses are already
            // in the list.
            wentBack |= key && key->key == Key::Escape;
        }
    }
    EXPECT_TRUE(wentBack);
    ASSERT_EQ(presses.size(), 2u);
    // The window is centred on 800 by 600, so its corner is at (800 - 270) / 2 = 265 and (600 -
    // 540) / 2 = 30. The desktop point 400, 300 is therefore 135, 270 in the window.
    EXPECT_EQ(presses[0].position, Vec2(135, 270));
    EXPECT_EQ(presses[1].position, Vec2(185, 170));
}

TEST(RealWindow, TheGameSaysPlainlyWhyItCannotStart) {
    using testing::HasSubstr, testing::Pair;
    EXPECT_THAT(RunGame("", "--fly"), Pair(HasSubstr("Usage: tumblewick"), 2));
    EXPECT_THAT(RunGame("-u DISPLAY -u WAYLAND_DISPLAY", ""), Pair(HasSubstr("Cannot open a display"), 1));

    const VirtualDisplay display;
    // Mesa is told to offer a version below the one required, so the display opens and the start
    // fails one step later.
    EXPECT_THAT(RunGame("MESA_GLES_VERSION_OVERRIDE=2.0", ""), Pair(HasSubstr("needs OpenGL ES 3.0"), 1));
}

}  // namespace
