/*
 * Drives the popup window of a running game through its queue and through touches and key events
 * sent to the device. The fixture launches the game and dismisses the popup that greets the
 * player, so that a test's own popups come first. Ask queues yes/no popups whose callbacks append
 * to one shared string, and its contents tell which popup was answered, how and in what order.
 */
#include "engine/canvas/Text.h"
#include "support/Launch.h"
#include "ui/localisation/LocManager.h"
#include "ui/localisation/UILocLabelBase.h"
#include "ui/panels/PanelManager.h"
#include "ui/popups/PopupMessageBase.h"
#include "ui/widgets/SuperButton.h"

namespace {

using PopupIDs = PopupWindowContainer::PopupIDs;

class PopupTest : public LaunchTest {
public:
    PopupTest() {
        StartGame();
        EXPECT_TRUE(RunUntil([] { return bool(PanelManager::Instance); }));
        RunSeconds(1);
        popups = PanelManager::Instance->popupController;
        popups->PopupCancelled();  // The news of the running event.
        RunSeconds(1);
    }

    /// Notes its name in `answers` when it is confirmed, and with a "not" when it is cancelled.
    void Ask(const std::string& name) {
        // [=] copies the name out of the reference parameter, which matters because the callbacks
        // run long after Ask has returned.
        popups->PopupOrQueue({.popupId = PopupIDs::YesNo,
                              .messageLabelsID = LocIDs::RateUs_Enjoying,
                              .messageSubstrings = {name},
                              .confirmCallback = {[=, this] { answers += name + ";"; }},
                              .cancelCallback = [=, this] { answers += "not " + name + ";"; }});
    }

    SceneObject& Part(std::string_view path) { return *popups->Owner().FindChild(path); }

    void Tap(std::string_view path) {
        // Touches count y from the opposite edge to ScreenCentre, hence the flip: on a screen 1000
        // high, a button centred at 300 is touched at 700.
        const Vec2 centre = Part(path).Get<Button>().ScreenCentre(), point(centre.x, device.size.y - centre.y);
        device.Send(TouchEvent{TouchEvent::Kind::Down, 0, point});
        device.Send(TouchEvent{TouchEvent::Kind::Up, 0, point});
        RunFrames(3);
    }

    void PressBack() {
        for (const bool down : {true, false}) device.Send(KeyEvent{Key::Escape, down});
        RunFrames(1);
    }

    Ref<PopupMessageBase> popups;
    std::string answers;
};

TEST_F(PopupTest, EachPopupWaitsItsTurnAndIsAnsweredOnce) {
    Ask("tea");
    Ask("jam");
    RunSeconds(0.5f);
    Tap("YesNo/Confirm");
    // This tap and the Back key follow before the first popup has gone. Neither may count as a
    // second answer to it or as an answer to jam, which waits behind it.
    Tap("YesNo/Confirm");
    PressBack();
    RunSeconds(1);
    EXPECT_EQ(answers, "tea;");
    EXPECT_EQ(Part("YesNo/Message").Get<Text>().text, "Enjoying jam?");

    PressBack();
    EXPECT_TRUE(popups->IsShowing());
    Ask("toast");  // While the window is closing.
    RunSeconds(1);
    Tap("YesNo/Cancel");
    RunSeconds(1);
    EXPECT_EQ(answers, "tea;not jam;not toast;");
    EXPECT_FALSE(popups->IsShowing());
}

TEST_F(PopupTest, APopupDoesNotInheritTheLastOnesPicture) {
    popups->PopupOrQueue({.imageTemplate = Resources::Load<Template>("UI/Kit/Icon")});
    // A popup with the id None costs one logged error and must not hold up the queue. The first
    // and last popups share the Default layout, so a leftover icon would show in the last.
    popups->PopupOrQueue(PopupIDs::None);
    popups->PopupOrQueue(PopupIDs::Default);
    EXPECT_TRUE(Part("Default/Picture/Icon").IsActiveInHierarchy());
    popups->PopupConfirmed();
    EXPECT_EQ(TakeErrors().size(), 1);
    EXPECT_TRUE(Part("Default").IsActiveSelf());
    EXPECT_FALSE(Part("Default/Picture").IsActiveSelf());
}

TEST_F(PopupTest, EveryLayoutFitsInEveryLanguage) {
    for (const PopupIDs id : EnumValues<PopupIDs>()) {
        if (id == PopupIDs::None) continue;
        popups->PopupOrQueue(
            {.popupId = id, .titleLabelsID = id == PopupIDs::Default ? LocIDs::NotEnoughCoins_Title : LocIDs::None});
        for (const LocLanguages language : EnumValues<LocLanguages>()) {
            LocManager::instance->SetLanguage(language);
            RunFrames(1);
            for (const Ref<Text>& text : popups->Owner().FindAllInChildren<Text>()) {
                // The search takes in the layouts not on show as well, so those are passed over.
                if (!text->IsLive()) continue;
                EXPECT_FALSE(text->Overflows()) << text->Owner().Path() << ": " << text->text;
                EXPECT_EQ(text->MissingGlyphs(), "") << text->text;
            }
        }
        popups->PopupCancelled();
        RunSeconds(0.3f);
    }
}

}  // namespace
