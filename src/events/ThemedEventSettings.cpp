/*
 * Reads the per-event settings from data and lists the fields that data may fill. Tables keyed by
 * event name become vectors indexed by the event's number, which is the form that PerEvent's
 * look-ups expect.
 */
#include "events/ThemedEventSettings.h"

#include "engine/render/Sprite.h"
#include "engine/resources/Fields.h"
#include "engine/resources/Template.h"
#include "events/palettes/EnvironmentColorPaletteScriptable.h"
#include "ui/audio/AudioFilesSettings.h"

template <class Entry> void PerEvent<Entry>::ReadFrom(const Data& data, SceneObject* owner) {
    // The map yields events in rising order, so each resize makes the current event the last
    // element. Entries for Easter2020 (1) and Halloween2020 (3) give a size of 4, with default
    // entries at 0 and 2.
    for (auto& [event, entry] : ReadAs<std::map<ThemedEventTypes, Entry>>(data, owner)) {
        const auto index = static_cast<size_t>(event);
        // Default is -1 and turns into a huge index, so this check catches it as well as Count.
        if (index >= kThemedEvents.size()) data.Fail(fmt::format("{} is not an event", EnumName(event)));
        this->resize(index + 1);
        this->back() = std::move(entry);
    }
}

REGISTER_TYPE(ThemedEventSettings);

void ThemedEventSettings::EventExtensionInfo::Describe(Fields<EventExtensionInfo>& fields) {
    FIELDS(coinCostToExtend, extensionDurationInDays);
}

void ThemedEventSettings::EventStartEndDates::Describe(Fields<EventStartEndDates>& fields) {
    FIELDS(canEventBeActive, eventDurationDays, eventExtensions);
}

void ThemedEventSettings::EventGoals::Describe(Fields<EventGoals>& fields) { FIELDS(goals, eventChapterTexts); }

void ThemedEventSettings::Describe(Fields<ThemedEventSettings>& fields) {
    FIELDS(eventDates, eventIcons, eventNames, eventCoinMultipliers, eventCurrencyData, eventPalettes,
           eventAudioSettings, eventGoals, eventCostumes, eventDances, eventPodiumArtTemplates, eventMenuArtTemplates,
           eventStartLineTemplates, eventFinishLineTemplates, eventFinishLineFXTemplates, eventSummaryEntryValues,
           eventEndSummaryEntryValues, eventPrizeCardEntryValues, eventCountdownTimerEntryValues,
           eventWhatsNewPanelValues);
}
