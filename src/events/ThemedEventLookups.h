// Every kind of per-event value has the same family of look-ups. For costumes they are:
//
//     GetCostumesForEvent(event)                    its list; for a ONE kind, its value or else an empty one
//     GetCostumesForEvents(events)                  their values merged, each once; an array or a list
//     GetCostumesForCurrentEvents()
//     GetCostumesForAllEvents()
//     IsCostumeDefinedAsEventCostume(id)            some event has it; a second argument receives which
//     IsCostumeCurrentlyActionable(id)              a running event has it
//     HasMissedOpportunityToUtiliseCostume(id)      no running event has it, and an expired one does
#pragma once

#include "events/ThemedEventSettings.h"

#include <span>

/// The stem of the Get functions, the stem of the tests, the settings' field and the type of a value.
#define THEMED_EVENT_VALUES(ONE, LIST)                                                                                 \
    LIST(Icons, Icon, eventIcons, AssetRef<Sprite>)                                                                    \
    ONE(Name, Name, eventNames, LocIDs)                                                                                \
    ONE(CoinMultiplier, CoinMultiplier, eventCoinMultipliers, float)                                                   \
    LIST(EventCurrencys, EventCurrency, eventCurrencyData, AssetRef<ThemedEventCurrency>)                              \
    LIST(ColourPalettes, ColourPalette, eventPalettes, AssetRef<EnvironmentColorPaletteScriptable>)                    \
    LIST(AudioFileSettings, AudioFileSetting, eventAudioSettings, AssetRef<AudioFilesSettings>)                        \
    LIST(Goals, Goal, eventGoals, GoalRotations)                                                                       \
    LIST(Costumes, Costume, eventCostumes, std::string)                                                                \
    LIST(Dances, Dance, eventDances, std::string)                                                                      \
    LIST(Podiums, Podium, eventPodiumArtTemplates, AssetRef<Template>)                                                 \
    LIST(MenuArts, MenuArt, eventMenuArtTemplates, AssetRef<Template>)                                                 \
    LIST(StartLines, StartLine, eventStartLineTemplates, AssetRef<Template>)                                           \
    LIST(FinishLines, FinishLine, eventFinishLineTemplates, AssetRef<Template>)                                        \
    LIST(FinishLineFXs, FinishLineFX, eventFinishLineFXTemplates, AssetRef<Template>)                                  \
    ONE(EventSummaryEntry, EventSummaryEntry, eventSummaryEntryValues, AssetRef<Template>)                             \
    ONE(EventEndSummaryEntry, EventEndSummaryEntry, eventEndSummaryEntryValues, AssetRef<Template>)                    \
    ONE(EventRewardCardEntry, EventRewardCardEntry, eventPrizeCardEntryValues, AssetRef<Template>)                     \
    ONE(EventCountdownTimerEntry, EventCountdownTimerEntry, eventCountdownTimerEntryValues, AssetRef<Template>)        \
    ONE(EventWhatsNewPanel, EventWhatsNewPanel, eventWhatsNewPanelValues, AssetRef<Template>)

#define DECLARE_LOOKUPS(Plural, Singular, Value)                                                                       \
    std::vector<Value> Get##Plural##ForEvents(std::span<const ThemedEventTypes> themedEvents);                         \
    std::vector<Value> Get##Plural##ForCurrentEvents();                                                                \
    std::vector<Value> Get##Plural##ForAllEvents();                                                                    \
    bool Is##Singular##DefinedAsEvent##Singular(const Value& valueToCheck);                                            \
    bool Is##Singular##DefinedAsEvent##Singular(const Value& valueToCheck, std::vector<ThemedEventTypes>& events);     \
    bool Is##Singular##CurrentlyActionable(const Value& valueToCheck);                                                 \
    bool HasMissedOpportunityToUtilise##Singular(const Value& valueToCheck);
#define DECLARE_ONE(Plural, Singular, field, Value)                                                                    \
    Value Get##Plural##ForEvent(ThemedEventTypes themedEvent);                                                         \
    DECLARE_LOOKUPS(Plural, Singular, Value)
#define DECLARE_LIST(Plural, Singular, field, Value)                                                                   \
    std::vector<Value> Get##Plural##ForEvent(ThemedEventTypes themedEvent);                                            \
    DECLARE_LOOKUPS(Plural, Singular, Value)

namespace ThemedEventManager {

THEMED_EVENT_VALUES(DECLARE_ONE, DECLARE_LIST)

}  // namespace ThemedEventManager

#undef DECLARE_LOOKUPS
#undef DECLARE_ONE
#undef DECLARE_LIST
