#pragma once

#include "engine/audio/Spatial.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class MixerSnapshot;
class SceneObject;
class Voice;

/// A sound that was started, or null. Letting go of it does not stop it.
using PlayingSound = std::shared_ptr<Voice>;

/// Sounds by id. An id is a clip's path below "Audio/", and its first folder is its category: "Effects/Coin".
/// What is playing follows the engine's real clock alone, so a run is the same with or without a sound card.
namespace Audio {

/// Null when the same sound was started a moment ago, and for an unknown id, which logs one error.
/// In a solo category it takes over from the others, and carries on if it is playing already.
PlayingSound Play(std::string_view id);
/// The sound follows `parent`. When that is destroyed a loop stops, and any other sound plays out where it was.
PlayingSound Play(std::string_view id, SceneObject& parent, const Spatial& spatial);
/// False from the moment it is stopped, though it may still be fading.
bool IsPlaying(std::string_view id);
/// These fade out as the category says, and tell whether anything was playing.
bool Stop(std::string_view id);
bool StopCategory(std::string_view category);
/// The next play of a sound with a `sequence` of pitches takes the first one.
void RestartSequence(std::string_view id);

bool Loops(std::string_view id);
std::string_view CategoryOf(std::string_view id);
std::vector<std::string> Categories();
/// Volumes are gains, 0..1. A muted sound plays on unheard.
float CategoryVolume(std::string_view category);
void SetCategoryVolume(std::string_view category, float volume);
float GlobalVolume();
void SetGlobalVolume(float volume);
/// Blends from the mix as it is now, over real seconds.
void TransitionTo(const MixerSnapshot& snapshot, float seconds);

/// From now on, mixes into memory instead of a sound card, in step with the frames.
void StartRecording();
/// What has been mixed since the last call: left and right in turn, at kSampleRate.
std::vector<float> TakeRecording();

// For the frame loop.
void Open();
void Update();
void SetPaused(bool paused);
void Close();

}  // namespace Audio
