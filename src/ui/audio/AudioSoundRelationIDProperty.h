#pragma once

#include "ui/audio/AudioSoundRelationType.h"

#include <optional>
#include <string>

class Data;
class SceneObject;

/// A purpose that data names by text. An unknown name plays nothing.
struct AudioSoundRelationIDProperty {
    std::string serialisedAudioRelationType;
    mutable std::optional<AudioSoundRelationType> soundRelationshipType;  ///< Empty until first read.

    AudioSoundRelationType SoundRelationType() const;
    operator AudioSoundRelationType() const { return SoundRelationType(); }

    void ReadFrom(const Data& data, SceneObject*);
};
