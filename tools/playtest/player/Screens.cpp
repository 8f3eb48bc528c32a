/*
 * Finds buttons in the scene and works them through simulated touches, for scripts and for other
 * playtest code. Tap is the full path: it searches until the wanted button takes input, hands it
 * to Press, or explains through Fail what stood in the way. The commands `tap` and `buttons` are
 * thin layers over these functions, while `shot` and `film` save pictures, the latter from a
 * subscription that outlives its command.
 */
#include "Screens.h"

#include "Command.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "ui/panels/PanelManager.h"
#include "ui/widgets/SuperButton.h"

#include <nlohmann/json.hpp>

namespace {

constexpr float kButtonPatience = 10;
constexpr float kPressSeconds = 0.6f;

bool TakesInput(const Button& button) {
    // The SuperButton lock is static, so it blocks all SuperButtons at once and leaves plain
    // buttons alone.
    return button.WouldTakeTouch() && !(dynamic_cast<const SuperButton*>(&button) && SuperButton::IsLocked());
}

Ref<Button> VisibleButton(std::string_view name, int index) {
    // The index is counted down only for buttons that match the name and are shown, because &&
    // stops at the first false test.
    for (const Ref<Button> button : Scene::FindAll<Button>())
        if (IsCalled(*button, name) && button->GetArea().IsShown() && index-- == 0) return button;
    return {};
}

const Command tapCommand("tap", [](Playtest& playtest, Arguments& arguments) {
    const std::string_view name = arguments.Word();
    // Scripts count from 1 and Tap from 0, so `tap Play 2` asks for index 1; without a number it
    // is the first.
    Tap(playtest, name, arguments.IsEmpty() ? 0 : arguments.Number<int>() - 1);
});

const Command buttonsCommand("buttons", [](Playtest&, Arguments&) {
    Json names = Json::array();
    for (const Ref<Button> button : TouchableButtons()) names.push_back(button->Owner().name);
    Playtest::Print({{"buttons", names}});
});

const Command shotCommand("shot",
                          [](Playtest&, Arguments& arguments) { Rendering::Capture().SavePng(arguments.Rest()); });

// Saves a frame every so often, whatever the following commands do, so that motion and the screens in between can be
// looked at. Game time paces it, so a pause stops it.
Subscription film;
const Command filmCommand("film", [](Playtest& playtest, Arguments& arguments) {
    const std::string_view folder = arguments.Word();
    if (folder == "off") return film.reset();
    const float secondsBetween = arguments.IsEmpty() ? 0.5f : arguments.Number();
    std::filesystem::create_directories(folder);
    // Assigning replaces a film already running. The new lambda starts with `next` and `taken` at
    // 0, so it saves at the first chance and numbers from 00000.png again. It holds the folder as
    // a path of its own because it outlives the arguments.
    film = playtest.afterFrame.Subscribe(
        [folder = std::filesystem::path(folder), secondsBetween, next = 0.0f, taken = 0]() mutable {
            if (Time::Now() < next) return;
            // Counted from now rather than from the last due time, so a slow frame delays the next
            // picture instead of causing a burst.
            next = Time::Now() + secondsBetween;
            Rendering::Capture().SavePng(folder / fmt::format("{:05}.png", taken++));
        });
});

}  // namespace

bool IsOpen(PanelID screen) { return PanelManager::Instance && PanelManager::Instance->IsScreenEnabled(screen); }

std::vector<PanelID> OpenScreens() {
    return PanelManager::Instance ? PanelManager::Instance->GetAllOpenPanels() : std::vector<PanelID>();
}

std::vector<Ref<Button>> TouchableButtons() {
    std::vector<Ref<Button>> buttons = Scene::FindAll<Button>();
    std::erase_if(buttons, [](Ref<Button> button) { return !TakesInput(*button); });
    return buttons;
}

bool IsCalled(const Button& button, std::string_view name) { return button.Owner().name == name || button.Calls(name); }

bool CanTap(std::string_view name) {
    // Looser than what Tap waits for: this neither asks IsShown nor counts matches.
    return std::ranges::any_of(Scene::FindAll<Button>(),
                               [&](Ref<Button> button) { return IsCalled(*button, name) && TakesInput(*button); });
}

void Press(Playtest& playtest, const Button& button) {
    // Read once, so both touches land on the same spot even if the button moves, and the button is
    // not used again after the press has taken effect.
    const Vec2 centre = button.ScreenCentre();
    for (const auto kind : {TouchEvent::Kind::Down, TouchEvent::Kind::Up}) {
        playtest.Touch(kind, centre);
        // A frame runs after each touch, so the game sees the finger down before it is lifted.
        playtest.RunFrame();
    }
    playtest.Wait(kPressSeconds);
}

void Tap(Playtest& playtest, std::string_view name, int index) {
    Ref<Button> button;
    // The search is repeated inside the condition, so a button that appears or is replaced during
    // the wait is found. After a timeout `button` still holds the last result, which the messages
    // below rely on.
    if (playtest.WaitUntil([&] { return (button = VisibleButton(name, index)) && TakesInput(*button); },
                           kButtonPatience))
        return Press(playtest, *button);

    if (!button) Fail("no button '{}' is to be seen", name);
    const SceneObject* cover = Canvas::ObjectAt(button->ScreenCentre());
    // An object inside the button, such as its label, counts as the button itself and not as a
    // cover.
    if (cover && !cover->IsWithin(button->Owner()))
        Fail("'{}' takes the touch that is meant for '{}'", cover->Path(), name);
    Fail("'{}' takes no input", name);
}
