/*
 * Registers the fields of the audio settings for loading and gives access to the one shared
 * instance.
 */
#include "engine/audio/AudioSettings.h"

#include "engine/resources/Fields.h"

REGISTER_TYPE(AudioSettings);

void AudioSettings::Category::Describe(Fields<Category>& fields) {
    FIELDS(solo, hushesWithGame, fadeIn, fadeOut, pitchSpread);
}

void AudioSettings::Sound::Describe(Fields<Sound>& fields) {
    FIELDS(pitchSpread, minInterval, maxVoices, sequence, sequenceTimeout);
}

void AudioSettings::Describe(Fields<AudioSettings>& fields) { FIELDS(categories, sounds); }

const AudioSettings& AudioSettings::Get() {
    // Loaded on the first call and held by the static, so the returned reference stays valid
    // between calls.
    static const auto settings = Resources::Load<AudioSettings>("Settings/Audio");
    return *settings;
}
