/*
 * Keeps the categories as buses, each with its volume, its blend between snapshots and its live
 * voices. Play looks up a cached Sound by id, applies the limits of its category and its own, and
 * adds a Voice to the bus. Update then feeds each voice its bus's mix, advances it and drops it
 * once it is over, before the speakers move on. Open has to run before the first Play, because a
 * sound asked for while its category is missing is cached as unknown.
 */
#include "engine/audio/Audio.h"

#include "core/Random.h"
#include "engine/audio/MixerSnapshot.h"
#include "engine/audio/Voice.h"
#include "engine/scene/Time.h"
#include "platform/Device.h"

namespace {

/// A category as it stands now.
struct Bus {
    AudioSettings::Category settings;
    float volume = 1;
    MixerSnapshot::Levels from, to;
    std::vector<PlayingSound> voices;
};

/// A sound that has been asked for.
struct Sound {
    AssetRef<AudioClip> clip;  ///< Null for an unknown id.
    AudioSettings::Sound settings;
    // Points into a map, whose entries stay put as others are added; the same holds for
    // lastPlayed.
    Bus* bus = nullptr;
    float* lastPlayed = nullptr;  ///< Shared with its variants.
    size_t sequenceStep = 0;
};

// Left undestroyed at exit, so that voices still in it run no destructors among other statics that
// are already gone.
[[clang::no_destroy]] std::map<std::string, Bus, std::less<>> buses;
/// By the id less its number: "Effects/Shove1" to "Effects/Shove3" are variants, drawn at random for one purpose, and
/// two of them that start together add up to a bang as surely as two copies of one.
std::map<std::string, float, std::less<>> lastPlays;
std::map<std::string, Sound, std::less<>> sounds;
RandomStream pitchRandom;
float globalVolume = 1;
float transitionStart = 0, transitionSeconds = 0;

Bus& BusOf(std::string_view category) {
    if (const auto found = buses.find(category); found != buses.end()) return found->second;
    throw std::invalid_argument(fmt::format("There is no audio category '{}'", category));
}

Sound Load(std::string_view id) {
    Sound sound;
    // A failure in here leaves the clip null, and since SoundOf keeps the result, the load is not
    // tried again.
    Log::Guarded([&] {
        sound.bus = &BusOf(Audio::CategoryOf(id));
        sound.clip = Resources::Load<AudioClip>(fmt::format("Audio/{}", id));
    });
    const std::string_view variants = id.substr(0, id.find_last_not_of("0123456789") + 1);
    // Minus infinity lets the first play pass the minInterval test and begin its sequence from the
    // start.
    sound.lastPlayed =
        &lastPlays.try_emplace(std::string(variants), -std::numeric_limits<float>::infinity()).first->second;
    const auto& special = AudioSettings::Get().sounds;
    if (const auto found = special.find(id); found != special.end()) sound.settings = found->second;
    return sound;
}

Sound& SoundOf(std::string_view id) {
    const auto found = sounds.find(id);
    return (found != sounds.end() ? found : sounds.emplace(id, Load(id)).first)->second;
}

// An unknown category gives an empty list here, so Stop and IsPlaying answer false for it, while
// StopCategory throws through BusOf.
std::vector<PlayingSound> PlayingVoices(std::string_view id) {
    std::vector<PlayingSound> playing;
    if (const auto bus = buses.find(Audio::CategoryOf(id)); bus != buses.end())
        for (const PlayingSound& voice : bus->second.voices)
            if (voice->IsPlaying() && voice->id == id) playing.push_back(voice);
    return playing;
}

bool StopAll(const std::vector<PlayingSound>& voices) {
    // Has to be asked before stopping, since a stopped voice no longer counts as playing.
    const bool anyPlaying = std::ranges::any_of(voices, &Voice::IsPlaying);
    std::ranges::for_each(voices, &Voice::Stop);
    return anyPlaying;
}

// Adds the random spread to the sequence's next step, then converts semitones to a ratio: 12 gives
// 2. A sequence of 0, 2, 4 yields 0, 2, 4, 4 in quick succession. The time of the last play is
// shared with variants, but the step belongs to the id alone.
float NextPitch(Sound& sound) {
    const AudioSettings::Sound& settings = sound.settings;
    const float spread = settings.pitchSpread.value_or(sound.bus->settings.pitchSpread);
    float semitones = pitchRandom.Range(-spread, spread);
    if (!settings.sequence.empty()) {
        if (Time::RealNow() - *sound.lastPlayed > settings.sequenceTimeout) sound.sequenceStep = 0;
        semitones += settings.sequence[std::min(sound.sequenceStep++, settings.sequence.size() - 1)];
    }
    return std::exp2(semitones / 12);
}

MixerSnapshot::Levels LevelsNow(const Bus& bus) {
    // A length of 0 counts as finished, which avoids the division and lets a snapshot take hold at
    // once.
    const float t = transitionSeconds > 0 ? (Time::RealNow() - transitionStart) / transitionSeconds : 1;
    return {Lerp(bus.from.volume, bus.to.volume, t), Lerp(bus.from.treble, bus.to.treble, t)};
}

ChannelMix MixOf(const Bus& bus) {
    const MixerSnapshot::Levels levels = LevelsNow(bus);
    const bool hushed = bus.settings.hushesWithGame && Time::Scale() == 0;
    // The gains multiply: global 0.5, category 0.8 and snapshot 0.5 make 0.2.
    return {.gain = hushed ? 0 : globalVolume * bus.volume * levels.volume, .treble = levels.treble};
}

}  // namespace

PlayingSound Audio::Play(std::string_view id) {
    Sound& sound = SoundOf(id);
    if (!sound.clip) return nullptr;

    Bus& bus = *sound.bus;
    // Counts this exact id only, so variants share the minimum interval but not the voice limit.
    const std::vector<PlayingSound> playing = PlayingVoices(id);
    if (bus.settings.solo) {
        // A solo sound that is already playing is handed back rather than restarted, and its
        // sequence does not advance.
        if (!playing.empty()) return playing.front();
        StopAll(bus.voices);
    } else if (!sound.clip->loops) {
        if (Time::RealNow() - *sound.lastPlayed < sound.settings.minInterval) return nullptr;
        // Voices are appended, so the front one is the oldest: with maxVoices 4, a fifth play
        // stops the first.
        if (std::ssize(playing) >= sound.settings.maxVoices) playing.front()->Stop();
    }

    // NextPitch measures the rest since the last play, so the new time may be stored only after it
    // has run.
    bus.voices.push_back(std::make_shared<Voice>(std::string(id), sound.clip, bus.settings, NextPitch(sound)));
    *sound.lastPlayed = Time::RealNow();
    return bus.voices.back();
}

PlayingSound Audio::Play(std::string_view id, SceneObject& parent, const Spatial& spatial) {
    PlayingSound voice = Play(id);
    if (voice) {
        voice->AttachTo(parent);
        voice->spatial = spatial;
    }
    return voice;
}

bool Audio::IsPlaying(std::string_view id) { return !PlayingVoices(id).empty(); }
bool Audio::Stop(std::string_view id) { return StopAll(PlayingVoices(id)); }
bool Audio::StopCategory(std::string_view category) { return StopAll(BusOf(category).voices); }
void Audio::RestartSequence(std::string_view id) { SoundOf(id).sequenceStep = 0; }

bool Audio::Loops(std::string_view id) {
    const Sound& sound = SoundOf(id);
    return sound.clip && sound.clip->loops;
}

std::string_view Audio::CategoryOf(std::string_view id) { return id.substr(0, id.find('/')); }

std::vector<std::string> Audio::Categories() {
    std::vector<std::string> names;
    for (const auto& [name, bus] : buses) names.push_back(name);
    return names;
}

float Audio::CategoryVolume(std::string_view category) { return BusOf(category).volume; }
void Audio::SetCategoryVolume(std::string_view category, float volume) { BusOf(category).volume = Clamp01(volume); }
float Audio::GlobalVolume() { return globalVolume; }
void Audio::SetGlobalVolume(float volume) { globalVolume = Clamp01(volume); }

void Audio::TransitionTo(const MixerSnapshot& snapshot, float seconds) {
    // LevelsNow reads the old start and length, so all buses are sampled before these are
    // replaced. Interrupting a blend from 1 to 0.5 halfway starts the new one at 0.75, without a
    // jump.
    for (auto& [name, bus] : buses) {
        bus.from = LevelsNow(bus);
        bus.to = snapshot.LevelsOf(name);
    }
    transitionStart = Time::RealNow();
    transitionSeconds = seconds;
}

void Audio::StartRecording() {
    if (Speakers::IsOpen()) throw std::logic_error("The sound already has somewhere to go");
    Speakers::OpenRecorder();
}

std::vector<float> Audio::TakeRecording() { return Speakers::TakeRecording(); }

void Audio::Open() {
    // Only the settings are replaced, so a volume set earlier survives.
    for (const auto& [name, settings] : AudioSettings::Get().categories) buses[name].settings = settings;
    if (Device::Current().info.hasSpeakers && !Speakers::OpenSoundCard()) Log::Info("No sound card: playing silently");
}

void Audio::Update() {
    // A frame that was held up, by loading or by a pause, must not skip the sounds that it starts.
    const float seconds = std::min(Time::RealDelta(), Time::kLongestFrame);
    for (auto& [name, bus] : buses) {
        for (const PlayingSound& voice : bus.voices) {
            // Only the audible part depends on the speakers; Advance runs regardless, which keeps
            // voices' timing the same in silence.
            if (Speakers::IsOpen()) voice->Sound(MixOf(bus), seconds);
            voice->Advance(seconds);
        }
        std::erase_if(bus.voices, std::mem_fn(&Voice::IsOver));
    }
    // Comes last so that a recording renders this frame with the mixes just set.
    Speakers::Update(seconds);
}

void Audio::SetPaused(bool paused) { Speakers::SetPaused(paused); }

void Audio::Close() {
    // Voices go before the speakers, because closing those destroys the sources that a
    // Speakers::Channel refers to.
    for (auto& [name, bus] : buses) std::ranges::for_each(std::exchange(bus.voices, {}), &Voice::Cut);
    Speakers::Close();
}
