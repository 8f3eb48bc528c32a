/*
 * Keeps a sound purpose as text and converts it to the enum on first use, caching the result.
 */
#include "ui/audio/AudioSoundRelationIDProperty.h"

#include "core/EnumNames.h"
#include "engine/resources/Data.h"

AudioSoundRelationType AudioSoundRelationIDProperty::SoundRelationType() const {
    // An unknown name becomes DO_NOT_PLAY_AUDIO, and that is cached too.
    if (!soundRelationshipType)
        soundRelationshipType = EnumFromName<AudioSoundRelationType>(serialisedAudioRelationType)
                                    .value_or(AudioSoundRelationType::DO_NOT_PLAY_AUDIO);
    return *soundRelationshipType;
}

void AudioSoundRelationIDProperty::ReadFrom(const Data& data, SceneObject*) { *this = {data.AsText()}; }
