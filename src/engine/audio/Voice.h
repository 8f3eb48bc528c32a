#pragma once

#include "engine/audio/AudioSettings.h"
#include "engine/audio/Spatial.h"
#include "engine/audio/Speakers.h"
#include "engine/scene/SceneObject.h"

/// One playing of a sound. It keeps its own time, and holds a channel only while it can be heard.
class Voice {
public:
    const std::string id;
    float volume = 1;
    Spatial spatial;

    /// `pitch` is the speed of playing.
    Voice(std::string id, AssetRef<AudioClip> clip, const AudioSettings::Category& category, float pitch);

    bool IsPlaying() const { return state_ == State::Playing; }
    bool Loops() const { return clip_->loops; }
    /// Fades out as its category says.
    void Stop();

    // For the mixer.
    void AttachTo(SceneObject& parent);
    /// Lets the speakers hear it as it is now, under its category's gain and treble.
    void Sound(ChannelMix mix, float seconds);
    void Advance(float seconds);
    bool IsOver() const { return state_ == State::Over; }
    /// Ends it without a fade.
    void Cut();

private:
    enum class State : char { Playing, FadingOut, Over };

    void Place(ChannelMix& mix, float seconds);

    AssetRef<AudioClip> clip_;
    const AudioSettings::Category& category_;
    float pitch_;
    float played_ = 0;  ///< Seconds into the clip.
    float fade_;
    State state_ = State::Playing;

    std::optional<Ref<SceneObject>> parent_;
    Vec3 position_{0};
    std::optional<float> lastDistance_;
    float closingSpeed_ = 0;

    std::unique_ptr<Speakers::Channel> channel_;
};
