/*
 * Ties sounds to a scene object through Audio. Start decides whether and how a sound is placed,
 * and playing_ remembers only what Play began, which is what Stop and the volume updates act on.
 * Loops follow the component's activation.
 */
#include "engine/audio/SoundEmitter.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/Voice.h"
#include "engine/resources/Fields.h"

REGISTER_TYPE(SoundEmitter);

void SoundEmitter::Describe(Fields<SoundEmitter>& fields) {
    FIELDS(sound, range, volume);
    METHODS(Play, PlayOnce, Stop);
}

void SoundEmitter::Play() {
    if (playing_ && playing_->Loops()) return;
    // A one-shot played again replaces the handle only; the earlier voice plays on, out of Stop's
    // reach.
    playing_ = Start(sound);
}

void SoundEmitter::PlayOnce(const std::string& id) { Start(id); }

void SoundEmitter::Stop() {
    if (const PlayingSound stopped = std::exchange(playing_, nullptr)) stopped->Stop();
}

void SoundEmitter::OnActivated() {
    if (!sound.empty() && Audio::Loops(sound)) Play();
}

void SoundEmitter::OnDeactivated() {
    if (playing_ && playing_->Loops()) Stop();
}

void SoundEmitter::LateTick() {
    // Sounds from PlayOnce are not tracked, so they keep the volume they started with.
    if (playing_) playing_->volume = volume;
}

PlayingSound SoundEmitter::Start(const std::string& id) {
    // Loops are started even out of range, since the listener may come nearer while they run.
    const bool hasPlace = range > 0;
    // A machine far down the course must not use up the turn of the same machine nearby.
    if (hasPlace && !Audio::Loops(id) && glm::length(AudioListener::ToEars(Owner().Position())) > range) return nullptr;

    PlayingSound started =
        Audio::Play(id, Owner(), {.blend = hasPlace ? 1.0f : 0, .dopplerLevel = 1, .maxDistance = range, .spread = 90});
    if (started) started->volume = volume;
    return started;
}
