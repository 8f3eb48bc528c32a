#pragma once

#include "engine/audio/Audio.h"
#include "engine/scene/Component.h"
#include "ui/audio/AudioFilesSettings.h"

/// Plays sounds by purpose. The running themed events' sounds come before the defaults.
/// A purpose that has no sound plays nothing.
class AudioFilesSelectionManager final : public Component {
public:
    /// Loads the defaults, before anything plays.
    void Init();
    const AssetRef<AudioFilesSettings>& defaultAudioFilesSettings() const { return defaultAudioFilesSettings_; }

    std::optional<std::string> GetFirstAudioIdOrDefault(AudioSoundRelationType relation) const;
    std::optional<std::string> GetRandomAudioIdOrDefault(AudioSoundRelationType relation) const;

    PlayingSound PlayAudio(AudioSoundRelationType relation);
    PlayingSound PlayRandomAudio(AudioSoundRelationType relation);
    /// The sound follows `parent`. The defaults are how the race's sounds carry.
    PlayingSound PlaySpatialAudio(AudioSoundRelationType relation, SceneObject& parent, float spatialBlend = 1,
                                  float dopplerLevel = 1, RollOff rollOff = RollOff::Linear, float maxDist = 50,
                                  float spread = 360);
    PlayingSound PlayRandomSpatialAudio(AudioSoundRelationType relation, SceneObject& parent, float spatialBlend = 1,
                                        float dopplerLevel = 1, RollOff rollOff = RollOff::Linear, float maxDist = 50,
                                        float spread = 360);

    /// These cover the events' sounds and the defaults alike.
    bool IsPlayingAudio(AudioSoundRelationType relation) const;
    /// True when something was playing.
    bool StopAudio(AudioSoundRelationType relation);

private:
    /// The events' ids if they have any, else the defaults.
    std::vector<std::string> Candidates(AudioSoundRelationType relation) const;
    std::vector<std::string> EveryId(AudioSoundRelationType relation) const;

    AssetRef<AudioFilesSettings> defaultAudioFilesSettings_;
};
