/*
 * Plays through the two panels of themed events: the summary, whose bar climbs and hands out
 * prizes, and the end panel, which may offer more time for coins. Tests open the panels directly
 * or reach them by launching, tap their way through with scripts, and then compare pages, coins
 * and the state of the event. Where an earlier launch is needed it runs in a child process, so
 * that only what it saved carries over, and PassMinutes then moves the clock past the event's end.
 */
#include "core/Files.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Text.h"
#include "events/ThemedEventManager.h"
#include "events/panels/EventEndSummary.h"
#include "events/panels/EventSummaryEntry.h"
#include "events/panels/UI_EventSummary.h"
#include "foundation/prefs/PrefsValueHandler.h"
#include "platform/Device.h"
#include "player/Screens.h"
#include "progression/inventory/InventoryManager.h"
#include "support/Game.h"
#include "ui/localisation/UILocLabelBase.h"
#include "ui/panels/UIManager.h"

#include <gmock/gmock.h>

#include <set>

namespace {

using namespace testing;
using enum ThemedEventTypes;
using enum PanelID;

constexpr double kMinutesInADay = 24 * 60;

struct EventPanelsTest : GameTest {
    static UI_EventSummary& Summary() { return *UIManager::EventSummary(); }
    static UI_EventEndPanel& EndPanel() { return *UIManager::EventEndPanel(); }
    // What the player really owns, which the bar reaches only when it has finished climbing.
    static int Eggs() { return InventoryManager::GetActualCurrency(CurrencyTypes::EasterEggs); }
    static int Coins() { return InventoryManager::GetActualCurrency(CurrencyTypes::Coins); }

    /// The pages of the end-of-event panel that are still there.
    static std::vector<ThemedEventTypes> EndPages() {
        std::vector<ThemedEventTypes> pages;
        // Every child of the entry root is taken for a page, so a page counts until its object is
        // gone.
        for (const SceneObject* child : EndPanel().entryRoot->Children())
            pages.push_back(child->Get<EventEndSummary>().summaryInfo().currentlyShownEvent);
        return pages;
    }

    /// Where the bar stood each time the claim screen came up, as the player collects every prize.
    std::vector<int> CollectPrizes() {
        std::vector<int> stops;
        bool wasOpen = false;
        // The screen opens while frames are being run elsewhere, so it is watched after each of
        // them. Only the step from closed to open is noted; otherwise one prize would be counted
        // for as many frames as its screen stays up.
        const Subscription watch = playtest.afterFrame.Subscribe([&] {
            const bool open = IsOpen(Rewards);
            if (open && !wasOpen) stops.push_back(static_cast<int>(Summary().currentEntry->Bars()[0].currentCurrency));
            wasOpen = open;
        });
        // The wait ends at the next prize or when the bar comes to rest, and the second look at
        // the screen tells which it was. A bar at rest, or a wait that runs out, ends the loop.
        while (RunUntil([] {
                   return IsOpen(Rewards) || Summary().currentEntry->GetState() == EventSummaryEntry::State::Idle;
               }) &&
               IsOpen(Rewards))
            Play("tap Open\ntap Collect");
        return stops;
    }

    /// Past Easter's end, at a launch that waits at the offer of more time.
    void LaunchAtTheOffer(const Prefs& prefs) {
        // The first launch is there only to start the event and save its dates, which the launch
        // below then finds expired.
        InChildProcess([&] {
            StartAtHome({{"RaceNumber", 3}});
            Stop();
        });
        PassMinutes(15 * kMinutesInADay);
        LaunchWith(prefs);
        // The summary comes before the offer and has to be left first.
        Play("until screen EventSummary\ntap Continue\nuntil screen EndEventPanel\nwait 1");
    }
};

TEST_F(EventPanelsTest, TheBarClimbsRungByRungAndHandsOverEachPrizeOnce) {
    StartAtHome({{"RaceNumber", 3}});
    InventoryManager::AddCurrency(CurrencyTypes::EasterEggs, 90);
    // Clearing the changes makes 90 the starting point of the bar, so the rungs at 20 and 60 are
    // not handed over below.
    std::ignore = InventoryManager::GetAndClearCurrencyChanges();  // The summary has shown 90.

    // The ladder's rungs are 20, 60, 120, 180, 250, 320, 400 and 480.
    const struct {
        int rise;
        std::vector<int> stops;
    } cases[] = {{170, {120, 180, 250}}, {340, {320, 400, 480}}, {0, {}}};
    // Each case goes on from where the one before left the bar, so their order matters. From 90 a
    // rise of 170 leads to 260, past 120, 180 and 250; a further 340 leads to 600, past 320, 400
    // and 480.
    for (const auto& [rise, stops] : cases) {
        SCOPED_TRACE(rise);
        InventoryManager::AddCurrency(CurrencyTypes::EasterEggs, rise);
        int completions = 0;
        // The callback must come once, when the last page is left, or straight away if there is no
        // page to show.
        Summary().ShowAndProgressNecessaryEntries([&] { ++completions; });
        if (rise == 0) {
            EXPECT_FALSE(Summary().currentEntry) << "No currency rose, so no page is shown";
            EXPECT_EQ(completions, 1);
            continue;
        }
        EXPECT_EQ(CollectPrizes(), stops);
        ASSERT_EQ(Summary().currentEntry->GetState(), EventSummaryEntry::State::Idle) << "Above the top rung, too";
        EXPECT_EQ(Summary().currentEntry->Bars()[0].currentCurrency, Eggs());
        Play("tap Continue\nwait 1");
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(IsOpen(EventSummary));
    }

    // Opened by hand this time, so the page comes up although no currency has changed.
    Play("tap EventTimer\nwait 2");
    EXPECT_TRUE(IsShown("Everything unlocked!"));
    // The sum of 90, 170 and 340.
    EXPECT_THAT(Summary().currentEntry->Bars()[0].currentCurrency, 600);
    const EventSummaryEntry::CurrencyObjects& grand = Summary().currentEntry->currencyObjects.at(0);
    EXPECT_EQ(grand.majorPrizeProgressCurrent->text, "600") << "The count goes on past the top rung";
    EXPECT_EQ(grand.majorPrizeProgressRequired->text, "480");
    Play("tap Continue\nwait 1");
    EXPECT_TRUE(IsOpen(MainMenu));
}

TEST_F(EventPanelsTest, EveryPageReadsWellInEveryLanguageOnTheNarrowestScreen) {
    device.size = {540, 1260};
    // A sum of eight digits gives the amounts on the screen their full width as well.
    StartAtHome({{"RaceNumber", 3}, {"PlayerCurrency_Coins", 99'999'999}});
    UIManager::PanelManager()->DisableScreen(MainMenu);
    for (const ThemedEventTypes event : {StPatricksDay2020, Easter2020}) {
        SCOPED_TRACE(EnumName(event));
        Summary().Show({event});
        Play("wait 2");
        TakeErrors();  // St Patrick's is not running, so it has no time left to show.
        ExpectLegibleInEveryLanguage();
        Play("tap Continue\nwait 1");
        // A default offer is enough to bring up the page with its offer, whether or not the event
        // is running.
        EndPanel().Show(event, ThemedEventManager::EventExtensionInfo{});
        Play("wait 2");
        ExpectLegibleInEveryLanguage();
        Play("tap NoThanks\nwait 1");
    }
}

TEST_F(EventPanelsTest, APageSaysEachOfItsWordsOnce) {
    StartAtHome({{"RaceNumber", 3}});
    UIManager::PanelManager()->DisableScreen(MainMenu);
    // A text can be active and still invisible, so each canvas group from the object up to the
    // root is asked. A single alpha of exactly 0 hides all that is below it.
    const auto isSeen = [](const SceneObject& object) {
        for (const SceneObject* above = &object; above; above = above->Parent())
            if (const CanvasGroup* group = above->Find<CanvasGroup>(); group && group->alpha == 0) return false;
        return true;
    };
    for (const ThemedEventTypes event : {StPatricksDay2020, Easter2020}) {
        SCOPED_TRACE(EnumName(event));
        Summary().Show({event});
        Play("wait 2");
        TakeErrors();  // St Patrick's is not running, so it has no time left to show.
        // Keeps repeated words, unlike the set built from it below, which visits each word once.
        // Texts without a localisation label are left out and may repeat.
        std::multiset<std::string> words;
        for (const ::Ref<Text>& text : ShownTexts())
            if (text->Owner().Find<UILocLabelBase>() && text->Owner().IsWithin(Summary().currentEntry->Owner()) &&
                isSeen(text->Owner()))
                words.insert(text->text);
        for (const std::string& word : std::set(words.begin(), words.end())) EXPECT_EQ(words.count(word), 1) << word;
        Play("tap Continue\nwait 1");
    }
}

TEST_F(EventPanelsTest, APageThatCannotBeMadeIsPassedOverAndTheExitRunsOnce) {
    StartAtHome({{"RaceNumber", 3}});
    UIManager::PanelManager()->DisableScreen(MainMenu);
    int exits = 0;
    UI_EventSummary::onSummaryPanelExit = [&] { ++exits; };
    // The first event has no page and must only log an error, while Easter, given twice, gets two
    // pages.
    Summary().Show({Olympics2020, Easter2020, Easter2020});
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Olympics2020 does not have an EventSummaryEntry")));

    // Held to compare with what follows: the second page is for the same event, so only its
    // identity shows that it is a new one.
    const ::Ref<EventSummaryEntry> first = Summary().currentEntry;
    Play("tap Continue");
    EXPECT_NE(Summary().currentEntry, first) << "The second page is made when the first is left";
    // One page is still to be left, so the exit must not have run yet.
    EXPECT_EQ(exits, 0);
    Play("tap Continue\nwait 1");
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(Summary().currentEntry) << "The last page goes with the screen";
}

TEST_F(EventPanelsTest, AnEventWhoseCurrenciesBothRoseHasOnePage) {
    LaunchWith();
    auto clovers = std::make_shared<ThemedEventCurrency>();
    clovers->currencyType = CurrencyTypes::Clovers;
    // Gives Easter a second currency, for this launch only, so that two changes lead to the same
    // event.
    ThemedEventManager::settings->eventCurrencyData[static_cast<size_t>(Easter2020)].push_back(clovers);
    Summary().currencyChanges = {{CurrencyTypes::EasterEggs, {}}, {CurrencyTypes::Clovers, {}}};
    // St Patrick's is here because clovers are its currency too. Easter is reached by both changes
    // and still listed once.
    EXPECT_THAT(Summary().DetermineThemesToShow(), ElementsAre(StPatricksDay2020, Easter2020));
}

TEST_F(EventPanelsTest, AnExtensionIsBoughtOnceAndTooFewCoinsLeadThroughTheStoreBack) {
    // The coins pay for one extension and not for two: 5000 less 3000 leaves 2000, which sends the
    // second attempt to the store.
    LaunchAtTheOffer({{"PlayerCurrency_Coins", 5000}});
    EXPECT_TRUE(IsShown("3000"));
    Play("key Escape\nwait 1");
    EXPECT_THAT(EndPages(), ElementsAre(Easter2020)) << "The back key ends no event";
    EXPECT_FALSE(ThemedEventManager::GetHasUserEndedEvent(Easter2020));
    EXPECT_FALSE(IsOpen(Popups)) << "Nor does it reach the menu behind";
    Play("tap Extend\nwait 1");
    EXPECT_TRUE(IsShown("Time added!"));
    EXPECT_EQ(Coins(), 2000);
    EXPECT_EQ(Stored<int>("PlayerCurrency_Coins"), 2000) << "Saved at once";
    Play("until screen MainMenu\nwait 1");
    EXPECT_TRUE(ThemedEventManager::IsEventActive(Easter2020));
    // The two days are counted from the purchase and not from the old end, which had already
    // passed.
    EXPECT_NEAR(ThemedEventManager::GetRemainingEventTime(Easter2020)->TotalDays(), 2, 0.01);

    // Three days outlast the two that were bought, so the event runs out again, this time without
    // a new launch.
    PassMinutes(3 * kMinutesInADay);
    Play("until screen EndEventPanel\nwait 1\ntap Extend\nuntil screen Store");
    // The detour to the store takes nothing, and the offer gives way to it until the player comes
    // back.
    EXPECT_EQ(Coins(), 2000);
    EXPECT_FALSE(IsOpen(EndEventPanel));
    Play("tap Back\nuntil screen EndEventPanel");
    EXPECT_THAT(EndPages(), ElementsAre(Easter2020)) << "The same page, back again";
    Play("tap NoThanks\nuntil screen MainMenu\nwait 1");
    EXPECT_FALSE(ThemedEventManager::IsEventActive(Easter2020));
    EXPECT_TRUE(ThemedEventManager::GetHasUserEndedEvent(Easter2020));
    EXPECT_THAT(EndPages(), IsEmpty());
}

TEST_F(EventPanelsTest, AnOfferIsAnsweredOnceThoughThePlayerLingersOverTheSummaryBeforeIt) {
    InChildProcess([&] {
        StartAtHome({{"RaceNumber", 3}});
        Stop();
    });
    PassMinutes(15 * kMinutesInADay);
    for (const std::string answer : {"NoThanks", "Extend"}) {
        InChildProcess([&] {
            LaunchWith({{"PlayerCurrency_Coins", 5000}});
            Play("until screen EventSummary");
            // At ten frames a second the long wait takes 1300 frames instead of the 7800 it would
            // take at sixty.
            device.framesPerSecond = 10;
            Play("wait 130");  // The manager reports the end again meanwhile.
            device.framesPerSecond = 60;
            Play("tap Continue\nuntil screen EndEventPanel\nwait 1\ntap " + answer + "\nuntil screen MainMenu\nwait 3");
            // Three seconds after the answer the panel must not have come back, whichever answer
            // was given.
            EXPECT_FALSE(IsOpen(EndEventPanel)) << answer;
            EXPECT_EQ(ThemedEventManager::IsEventActive(Easter2020), answer == "Extend");
        });
    }
}

TEST_F(EventPanelsTest, AnOfferThatHasGoneMeanwhileTakesNoCoins) {
    LaunchAtTheOffer({{"PlayerCurrency_Coins", 9000}, {"Easter2020_ExtensionCount", 1}});
    PrefsValueHandler::SetInt("Easter2020_ExtensionCount", 2);  // Bought elsewhere, while the offer stood.
    Play("tap Extend\nwait 1");
    // What is left is checked again at the tap, so an offer that was good when the page came up is
    // refused, no coins are taken and the button goes.
    EXPECT_THAT(TakeWarnings(), Contains(HasSubstr("no extension left")));
    EXPECT_EQ(Coins(), 9000);
    EXPECT_FALSE(CanTap("Extend"));
    Play("tap NoThanks\nuntil screen MainMenu");
}

TEST_F(EventPanelsTest, TwoEventsThatEndTogetherAreShownInTurn) {
    StartAtHome({{"RaceNumber", 3}});
    UIManager::PanelManager()->DisableScreen(MainMenu);
    // No offer is passed here, so this page can only be closed. The next call comes while the page
    // stands and has to wait for it.
    EndPanel().Show(StPatricksDay2020, std::nullopt);
    EndPanel().Show(Easter2020, ThemedEventManager::EventExtensionInfo{});
    Play("wait 1");
    EXPECT_THAT(EndPages(), ElementsAre(StPatricksDay2020));
    EXPECT_FALSE(CanTap("Extend")) << "St Patrick's has no offer";
    EventEndSummary& first = EndPanel().entryRoot->Children().front()->Get<EventEndSummary>();
    // The handler is called directly, because taps from a script come one after the other. If the
    // second call counted, it would end Easter too, before the player had seen its page.
    first.OnEventEndButtonClicked();
    first.OnEventEndButtonClicked();  // Two fingers at once answer for one event only.
    Play("wait 1");
    EXPECT_THAT(EndPages(), ElementsAre(Easter2020));
    EXPECT_TRUE(CanTap("Extend"));
    Play("tap NoThanks\nuntil screen MainMenu\nwait 1");
    EXPECT_THAT(EndPages(), IsEmpty());
    EXPECT_FALSE(ThemedEventManager::IsEventActive(Easter2020));
}

TEST_F(EventPanelsTest, TwoEventsRunTogetherAndEndOneAfterTheOther) {
    std::string settings =
        ReadWholeFile(ProgramFolder().parent_path() / "Assets/Resources/ThemedEventSettings.yaml").value();
    const std::string off = "StPatricksDay2020:\n    canEventBeActive: false";
    // The text has to match the settings file to the letter, indentation included; if it is not
    // found, replace throws and the test fails here.
    settings.replace(settings.find(off), off.size(), "StPatricksDay2020:\n    canEventBeActive: true");
    WriteResource("ThemedEventSettings.yaml", settings);
    InChildProcess([&] {
        StartAtHome({{"RaceNumber", 3}});
        EXPECT_THAT(ThemedEventManager::CurrentEvents(), ElementsAre(StPatricksDay2020, Easter2020));
        PassMinutes(-3 * kMinutesInADay);  // A clock set back breaks nothing.
        Play("tap EventTimer\nwait 2\ntap Continue\nwait 2\ntap Continue\nuntil screen MainMenu");
        Stop();
    });
    PassMinutes(18 * kMinutesInADay);

    std::vector<std::string> seen;  // Each page, the first time that it is at rest.
    // Subscribed before the launch, so that the pages which come up on the way to the menu are
    // seen too.
    const Subscription watch = playtest.afterFrame.Subscribe([&] {
        const auto note = [&](std::string page) {
            // Only a change is noted, so a page that stands for many frames is listed once, and
            // the menu, which comes back at the end, twice.
            if (seen.empty() || seen.back() != page) seen.push_back(std::move(page));
        };
        // The menu is asked last, as it counts only when neither panel has a page to show. Frames
        // in which one end page gives way to another, with none or two present, are passed over.
        if (IsOpen(EventSummary) && Summary().currentEntry)
            note("summary " + EnumName(Summary().currentEntry->eventType));
        else if (IsOpen(EndEventPanel) && EndPages().size() == 1)
            note("end " + EnumName(EndPages().front()));
        else if (IsOpen(MainMenu) && !PanelManager::Instance->Get(MainMenu).IsHiding())
            note("menu");
    });
    StartAtHome();
    // Both summaries come before the first end page, and the two events keep the same order in
    // each round.
    EXPECT_THAT(seen, ElementsAre("menu", "summary StPatricksDay2020", "summary Easter2020", "end StPatricksDay2020",
                                  "end Easter2020", "menu"));
    EXPECT_THAT(ThemedEventManager::CurrentEvents(), IsEmpty());
}

}  // namespace
