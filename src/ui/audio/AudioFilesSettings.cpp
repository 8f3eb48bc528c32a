/*
 * Holds the table from sound purposes to ids. OnLoaded turns each entry's written name into an
 * enum value, and IdsOf then collects the ids of all entries that match.
 */
#include "ui/audio/AudioFilesSettings.h"

#include "engine/resources/Fields.h"

REGISTER_TYPE(AudioFilesSettings);

void AudioFilesSettings::SelectionData::Describe(Fields<SelectionData>& fields) {
    FIELDS(serialisedSoundRelation, soundIDs);
}

void AudioFilesSettings::Describe(Fields<AudioFilesSettings>& fields) { FIELDS(soundCollection); }

std::vector<std::string> AudioFilesSettings::IdsOf(AudioSoundRelationType relation) const {
    std::vector<std::string> ids;
    for (const SelectionData& entry : soundCollection)
        if (entry.soundRelation == relation) ids.insert(ids.end(), entry.soundIDs.begin(), entry.soundIDs.end());
    std::erase(ids, "");
    return ids;
}

// Must run before IdsOf, which compares soundRelation and never looks at the name.
void AudioFilesSettings::OnLoaded() {
    for (SelectionData& entry : soundCollection)
        entry.soundRelation = EnumFromName<AudioSoundRelationType>(entry.serialisedSoundRelation)
                                  .value_or(AudioSoundRelationType::SFX_PickupCoin);
}
