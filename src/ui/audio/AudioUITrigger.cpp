/*
 * Turns calls from bindings and animation events into requests to the shared
 * AudioFilesSelectionManager, or to Audio for volume, categories and mixer snapshots. The named UI
 * and animation methods end in the typed PlaySFX, which is where ignore is checked for them. The
 * text overloads first go through ParseWithComplaint and then call their typed twins. The low pass
 * works by blending between two snapshots.
 */
#include "ui/audio/AudioUITrigger.h"

#include "engine/audio/MixerSnapshot.h"
#include "engine/resources/Fields.h"
#include "foundation/Helpers.h"
#include "foundation/ManagersMaster.h"
#include "ui/audio/AudioFilesSelectionManager.h"

REGISTER_TYPE(AudioUITrigger);

namespace {

constexpr float kLowPassSeconds = 0.01f;

AudioFilesSelectionManager& Sounds() { return *ManagersMaster::AudioFilesSelectionManager(); }

void TransitionTo(const AssetRef<MixerSnapshot>& snapshot) {
    // Checked at the call, so a trigger whose low pass is not used may leave its snapshots empty.
    if (!snapshot) throw std::logic_error("An AudioUITrigger needs its snapshots to work the low pass");
    Audio::TransitionTo(*snapshot, kLowPassSeconds);
}

}  // namespace

void AudioUITrigger::Describe(Fields<AudioUITrigger>& fields) {
    FIELDS(ignore, defaultSnapshot, musicLowPassSnapshot);
    METHODS(UICustomAudio, UI_In, UI_PlayButton, UI_Out, UI_Tick, UI_Off, UI_Purchase, UI_ClaimReward,
            UI_GoalScreen_ClaimButton_1stPress, FootstepSFX, Anim_ChestMoment_Landing, Anim_ChestMoment_Opening,
            Anim_Victory_YouWinBanner, Anim_Victory_AxeImpact, MuteAllAudio, UnMuteAllAudio, LowPassApply,
            LowPassRemove, PlayMenuMusic);

    using ByPurpose = void (AudioUITrigger::*)(Purpose);
    // These three names are overloaded, so the cast picks the Purpose version; a bare member
    // pointer would be ambiguous.
    fields.AddMethod<static_cast<ByPurpose>(&AudioUITrigger::PlaySFX)>("PlaySFX");
    fields.AddMethod<static_cast<ByPurpose>(&AudioUITrigger::StopAudio)>("StopAudio");
    fields.AddMethod<static_cast<ByPurpose>(&AudioUITrigger::StopAudioCategory)>("StopAudioCategory");
}

void AudioUITrigger::PlaySFX(Purpose purpose) {
    if (!ignore) Sounds().PlayRandomAudio(purpose);
}

void AudioUITrigger::StopAudio(Purpose purpose) {
    if (!ignore) Sounds().StopAudio(purpose);
}

void AudioUITrigger::StopAudioCategory(Purpose purpose) {
    if (ignore) return;
    // When no first sound is found there is no category to look up, and nothing is stopped.
    if (const auto id = Sounds().GetFirstAudioIdOrDefault(purpose)) Audio::StopCategory(Audio::CategoryOf(*id));
}

void AudioUITrigger::PlaySFX(const std::string& name) {
    if (const auto purpose = ParseWithComplaint("PlaySFX", name)) PlaySFX(*purpose);
}

void AudioUITrigger::StopAudio(const std::string& name) {
    if (const auto purpose = ParseWithComplaint("StopAudio", name)) StopAudio(*purpose);
}

void AudioUITrigger::StopAudioCategory(const std::string& name) {
    if (const auto purpose = ParseWithComplaint("StopAudioCategory", name)) StopAudioCategory(*purpose);
}

void AudioUITrigger::MuteAllAudio() {
    if (!ignore) Audio::SetGlobalVolume(0);
}

void AudioUITrigger::UnMuteAllAudio() {
    // Sets 1 outright: a volume of 0.5 from before the mute does not come back.
    if (!ignore) Audio::SetGlobalVolume(1);
}

void AudioUITrigger::LowPassApply() { TransitionTo(musicLowPassSnapshot); }
void AudioUITrigger::LowPassRemove() { TransitionTo(defaultSnapshot); }

void AudioUITrigger::PlayMenuMusic() {
    Sounds().StopAudio(Purpose::Mus_Gameplay);
    Sounds().StopAudio(Purpose::AMB_Gameplay);
    // Menu music that is already playing runs on, so a second call does not restart it.
    if (!Sounds().IsPlayingAudio(Purpose::Mus_Menu)) Sounds().PlayAudio(Purpose::Mus_Menu);
}

std::optional<AudioSoundRelationType> AudioUITrigger::ParseWithComplaint(std::string_view method,
                                                                         const std::string& name) const {
    // Comes before the log, so an ignored trigger reports nothing either.
    if (ignore) return std::nullopt;
    const auto purpose = EnumFromName<Purpose>(name);
    // A valid name is reported too, yet its purpose is still returned and acted on. An unknown one
    // gives nullopt, and the calling overload then does nothing.
    Log::Error("AudioUITrigger.{} invoked with [string] \"{}\". {}\nPath is: {}", method, name,
               purpose ? "You shoule NOT be using the string version!"
                       : "However this is NOT a valid AudioSoundRelationType.",
               Helpers::GetObjectPath(Owner()));
    return purpose;
}
