/*
 * Checks which panels are open as screens are shown, hidden and walked back through. The
 * constructor builds five panels whose settings make them show, hide or refuse one another, and
 * the tests compare the list of open ones after Settled has let the transitions finish. Goals is
 * left out of the scene on purpose, so it stands for a screen that does not exist.
 */
#include "ui/panels/PanelManager.h"

#include "race/GameManager.h"
#include "support/Launch.h"

namespace {

using enum PanelID;
using Screens = std::vector<PanelID>;

class PanelManagerTest : public EngineTest {
public:
    PanelManagerTest() {
        manager = Place(R"(
Canvas: {}
PanelManager: {initialPanels: [MainMenu]}
children:
  - {from: UI/Kit/Panel, Panel: {id: MainMenu, otherPanelsToShow: [Progress], otherPanelsToDisableWithThis: [Progress]}}
  - {from: UI/Kit/Panel, Panel: {id: Progress, addToNavigationHistory: false}}
  - {from: UI/Kit/Panel, Panel: {id: Vanity, otherPanelsToNotShow: [MainMenu]}}
  - {from: UI/Kit/Panel, Panel: {id: Store}, active: false}
  - {from: UI/Kit/Panel, Panel: {id: Currency}})")
                      .Get<PanelManager>();
        RunFrames(1);
    }

    Screens Settled() {
        // Long enough for the hide and show clips to end. A panel on its way out still counts as
        // enabled until then.
        RunSeconds(0.5f);
        return manager->GetAllOpenPanels();
    }

    Ref<PanelManager> manager;
};

TEST_F(PanelManagerTest, TheHistoryLeadsBackHoweverFastItIsWalked) {
    EXPECT_EQ(Settled(), (Screens{MainMenu, Progress}));
    manager->EnableScreen(Vanity);
    manager->EnableScreen(Store);
    // Showing a screen that is already on top must not add to the history, or the single step back
    // below would land on Store again.
    manager->EnableScreen(Store);
    EXPECT_EQ(Settled(), (Screens{Vanity, Store}));
    manager->NavigateBack();
    EXPECT_EQ(Settled(), Screens{Vanity});

    manager->EnableScreen(Store);
    // A screen that is not in the history leads back to the first one, and a further step back
    // from there changes nothing.
    manager->ReturnToScreen(Goals);  // Never visited.
    EXPECT_EQ(Settled(), (Screens{MainMenu, Progress}));
    manager->NavigateBack();
    EXPECT_EQ(Settled(), (Screens{MainMenu, Progress}));

    manager->EnableScreen(Vanity);
    RunFrames(2);
    manager->NavigateBack();  // While the menu and its companion are still on their way out.
    EXPECT_EQ(Settled(), (Screens{MainMenu, Progress}));
}

TEST_F(PanelManagerTest, HidingTakesItsClipAndFiresOnceEvenWithTheClockStopped) {
    int hidings = 0, callbacks = 0;
    const Subscription counting = manager->Get(MainMenu).onTransitionOff.Subscribe([&] { ++hidings; });
    manager->SetPanelDisableCallback(MainMenu, [&] { ++callbacks; });
    // Clips have to run on real time, or a panel could never close while the game is paused.
    Time::SetScale(0);

    manager->DisableScreen(MainMenu);
    RunFrames(2);
    // A second request during the clip must neither restart it nor fire the event and the callback
    // again.
    manager->DisableScreen(MainMenu);
    EXPECT_TRUE(manager->IsScreenEnabled(MainMenu));
    EXPECT_EQ(Settled(), Screens{});
    EXPECT_EQ(std::pair(hidings, callbacks), std::pair(1, 1));

    manager->EnableScreenInstant(MainMenu);
    manager->DisableScreenInstant(MainMenu);
    // The instant forms skip the notifications, so the counts stay at one. Showing the menu brings
    // Progress along, but hiding it instantly leaves Progress open.
    EXPECT_EQ(Settled(), Screens{Progress});
    EXPECT_EQ(std::pair(hidings, callbacks), std::pair(1, 1));
    EXPECT_THROW(manager->DisableScreen(Goals), std::runtime_error);
}

TEST_F(PanelManagerTest, ANewcomerSeesNoCoinsBeforeTheFirstCountdown) {
    manager->EnableScreen(Currency);
    EXPECT_FALSE(manager->IsScreenEnabled(Currency));
    // The state of the race is shared by the whole program, and the request for the currency panel
    // is quietly refused until it reaches the countdown.
    GameManager::state = GameManager::State::Countdown;
    manager->EnableScreen(Currency);
    EXPECT_TRUE(manager->IsScreenEnabled(Currency));
}

}  // namespace
