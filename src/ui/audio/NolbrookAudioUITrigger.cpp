/*
 * Plays a button's sound by mapping its configured type to a sound purpose, with the refusal sound
 * in its place while the button is disabled. Setting ignore turns off both playing and stopping.
 */
#include "ui/audio/NolbrookAudioUITrigger.h"

#include "engine/resources/Fields.h"
#include "foundation/ManagersMaster.h"
#include "ui/audio/AudioFilesSelectionManager.h"

REGISTER_TYPE(NolbrookAudioUITrigger);

namespace {

std::optional<AudioSoundRelationType> PurposeOf(UIAudioTriggerTypes type) {
    using enum AudioSoundRelationType;
    switch (type) {
    case UIAudioTriggerTypes::In: return UI_In;
    case UIAudioTriggerTypes::Out: return UI_Out;
    case UIAudioTriggerTypes::Tick: return UI_Tick;
    case UIAudioTriggerTypes::Off: return UI_OFF;
    case UIAudioTriggerTypes::Purchase: return UI_Purchase;
    case UIAudioTriggerTypes::Start: return UI_Start;
    case UIAudioTriggerTypes::Custom: return UI_Custom;
    // A valid choice that means silence, so it gives no purpose instead of reaching the throw.
    case UIAudioTriggerTypes::NotSure: return std::nullopt;
    }
    // Reached by a value outside the enumerators, such as 8.
    throw std::out_of_range("Unhandled audio type!");
}

}  // namespace

void NolbrookAudioUITrigger::Describe(Fields<NolbrookAudioUITrigger>& fields) {
    FIELDS(ignore, type, customString);
    METHODS(PlayAudio, StopAudio, OnSetButtonInteractable);
}

void NolbrookAudioUITrigger::PlayAudio() {
    if (ignore) return;
    // The disabled state outranks the type, so even a NotSure button sounds its refusal.
    if (const auto purpose = disabled ? AudioSoundRelationType::UI_OFF : PurposeOf(type))
        ManagersMaster::AudioFilesSelectionManager()->PlayRandomAudio(*purpose);
}

void NolbrookAudioUITrigger::StopAudio(AudioSoundRelationType purpose) {
    if (!ignore) ManagersMaster::AudioFilesSelectionManager()->StopAudio(purpose);
}
