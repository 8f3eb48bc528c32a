/*
 * Plays one clip by its own clock. Advance moves the clock, the fade and the state on; Sound
 * combines volume, fade, pitch and, for a voice attached to an object, distance and movement into
 * one mix for the channel. A voice whose gain falls to nothing gives its channel back but keeps
 * counting, so it comes in again at the right moment of the clip.
 */
#include "engine/audio/Voice.h"

#include "engine/audio/AudioListener.h"

namespace {

constexpr float kFullVolumeDistance = 1;
constexpr float kSpeedOfSound = 343;
constexpr float kFastestClosing = 40;      ///< Metres a second. Anything faster was a respawn or a camera cut.
constexpr float kDopplerSmoothing = 0.1f;  ///< Seconds; physics steps and frames do not line up.

float Loudness(const Spatial& spatial, float distance) {
    if (spatial.rollOff == RollOff::Linear) return 1 - InverseLerp(kFullVolumeDistance, spatial.maxDistance, distance);
    // At 4 metres this gives 1/4. With a maxDistance of 20 it holds at 1/20 from there on and
    // never reaches silence.
    return kFullVolumeDistance / std::max(kFullVolumeDistance, std::min(distance, spatial.maxDistance));
}

float FadeTowards(float fade, float target, float duration, float seconds) {
    return duration > 0 ? MoveTowards(fade, target, seconds / duration) : target;
}

}  // namespace

// Only a loop with a fade-in starts silent. Loops reads clip_, which is ready because it is
// declared before fade_.
Voice::Voice(std::string id, AssetRef<AudioClip> clip, const AudioSettings::Category& category, float pitch)
    : id(std::move(id)), clip_(std::move(clip)), category_(category), pitch_(pitch),
      fade_(Loops() && category.fadeIn > 0 ? 0 : 1) {}

void Voice::Stop() {
    if (IsPlaying()) state_ = State::FadingOut;
}

void Voice::AttachTo(SceneObject& parent) {
    parent_ = parent;
    position_ = parent.Position();
}

void Voice::Sound(ChannelMix mix, float seconds) {
    mix.gain *= volume * fade_;
    mix.pitch = pitch_;
    if (parent_) Place(mix, seconds);

    if (channel_) channel_->Set(mix);
    if (mix.gain <= 0)
        channel_.reset();
    else if (!channel_)
        channel_ = Speakers::Channel::Start(clip_, played_, mix);
}

void Voice::Advance(float seconds) {
    // A loop whose object is gone would never end by itself. Other clips play out from the last
    // known position.
    if (parent_ && !*parent_ && Loops()) Stop();
    played_ += seconds * pitch_;
    if (Loops()) played_ = Repeat(played_, clip_->Seconds());

    if (!Loops() && played_ >= clip_->Seconds()) {
        state_ = State::Over;
        channel_.reset();  // The sound card runs a little behind, and plays the rest.
    } else if (IsPlaying()) {
        fade_ = FadeTowards(fade_, 1, category_.fadeIn, seconds);
    } else if ((fade_ = FadeTowards(fade_, 0, category_.fadeOut, seconds)) == 0) {
        Cut();
    }
}

void Voice::Cut() {
    state_ = State::Over;
    // Silenced first, because a dropped channel would otherwise let the clip play out.
    if (channel_) channel_->Set({.gain = 0, .pitch = pitch_});
    channel_.reset();
}

void Voice::Place(ChannelMix& mix, float seconds) {
    if (*parent_) position_ = (*parent_)->Position();
    const Vec3 fromEars = AudioListener::ToEars(position_);
    const float distance = glm::length(fromEars);

    // Positive when coming nearer: 10 to 9.5 metres in 0.05 seconds is 10. The first call has no
    // earlier distance and gives 0.
    const float closing = (std::exchange(lastDistance_, distance).value_or(distance) - distance) / seconds;
    if (std::abs(closing) < kFastestClosing) closingSpeed_ = Lerp(closingSpeed_, closing, seconds / kDopplerSmoothing);

    mix.gain *= Lerp(1.0f, Loudness(spatial, distance), spatial.blend);
    mix.pan = Normalized(fromEars).x * spatial.blend * (1 - Clamp01(spatial.spread / 360));
    mix.pitch *= 1 + closingSpeed_ * spatial.dopplerLevel * spatial.blend / kSpeedOfSound;
}
