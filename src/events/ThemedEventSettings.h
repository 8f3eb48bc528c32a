#pragma once

#include "events/ThemedEventChapterFlavourText.h"
#include "events/ThemedEventCurrency.h"
#include "events/ThemedEventTypes.h"
#include "progression/goals/GoalTypes.h"

class AudioFilesSettings;
class EnvironmentColorPaletteScriptable;
class SceneObject;
class Sprite;
class Template;

/// One entry for each event, up to the last that has one. In data it is a map by the events' names.
template <class Entry> struct PerEvent : std::vector<Entry> {
    bool Has(ThemedEventTypes event) const { return static_cast<size_t>(event) < this->size(); }
    /// An empty entry for an event that has none.
    const Entry& For(ThemedEventTypes event) const {
        static const Entry none{};
        return Has(event) ? (*this)[static_cast<size_t>(event)] : none;
    }

    void ReadFrom(const Data& data, SceneObject* owner);
};

/// Everything that differs between the events. The game reads it through the ThemedEventManager's look-ups.
class ThemedEventSettings final : public Asset {
public:
    struct EventExtensionInfo {
        int coinCostToExtend = 24000;
        int extensionDurationInDays = 1;  ///< From the moment of payment.

        static void Describe(Fields<EventExtensionInfo>& fields);
    };

    struct EventStartEndDates {
        bool canEventBeActive = false;  ///< If so, it starts at the player's next launch.
        int eventDurationDays = 7;
        std::vector<EventExtensionInfo> eventExtensions;  ///< Offered in order.

        static void Describe(Fields<EventStartEndDates>& fields);
    };

    struct EventGoals {
        std::vector<GoalRotations> goals;
        ThemedEventChapterFlavourText eventChapterTexts;

        static void Describe(Fields<EventGoals>& fields);
    };

    // What one event holds of each kind: a value, or a list of them.
    using IconValue = std::vector<AssetRef<Sprite>>;
    using LocIdValue = LocIDs;
    using FloatValue = float;
    using IntValue = int;
    using CurrencyData = std::vector<AssetRef<ThemedEventCurrency>>;
    using EventColourPalettes = std::vector<AssetRef<EnvironmentColorPaletteScriptable>>;
    using AudioData = std::vector<AssetRef<AudioFilesSettings>>;
    using EventStrings = std::vector<std::string>;
    using EventTemplates = std::vector<AssetRef<Template>>;
    // Pieces of the interface, each a template with the named component on its root.
    using EventSummaryEntryValue = AssetRef<Template>;     ///< EventSummaryEntry.
    using EventEndSummaryEntryValue = AssetRef<Template>;  ///< EventEndSummary.
    using EventPrizeCardEntry = AssetRef<Template>;        ///< EventRewardEntry.
    using EventCountdownTimerEntry = AssetRef<Template>;   ///< CountdownTimerEntry.
    using EventWhatsNewPanel = AssetRef<Template>;         ///< PopupWindowContainer.

    PerEvent<EventStartEndDates> eventDates;
    PerEvent<IconValue> eventIcons;
    PerEvent<LocIdValue> eventNames;
    PerEvent<FloatValue> eventCoinMultipliers;
    PerEvent<CurrencyData> eventCurrencyData;
    PerEvent<EventColourPalettes> eventPalettes;
    PerEvent<AudioData> eventAudioSettings;
    PerEvent<EventGoals> eventGoals;
    PerEvent<EventStrings> eventCostumes, eventDances;

    // Dressing for the scenes.
    PerEvent<EventTemplates> eventPodiumArtTemplates, eventMenuArtTemplates, eventStartLineTemplates;
    PerEvent<EventTemplates> eventFinishLineTemplates, eventFinishLineFXTemplates;

    PerEvent<EventSummaryEntryValue> eventSummaryEntryValues;
    PerEvent<EventEndSummaryEntryValue> eventEndSummaryEntryValues;
    PerEvent<EventPrizeCardEntry> eventPrizeCardEntryValues;
    PerEvent<EventCountdownTimerEntry> eventCountdownTimerEntryValues;
    PerEvent<EventWhatsNewPanel> eventWhatsNewPanelValues;

    static void Describe(Fields<ThemedEventSettings>& fields);
};
