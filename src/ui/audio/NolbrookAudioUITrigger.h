#pragma once

#include "engine/scene/Component.h"
#include "ui/audio/AudioSoundRelationType.h"

#include <string>

enum class UIAudioTriggerTypes { In, Out, Tick, Off, Purchase, Start, Custom, NotSure };

/// A button's click.
class NolbrookAudioUITrigger final : public Component {
public:
    bool ignore = false;
    UIAudioTriggerTypes type = UIAudioTriggerTypes::In;
    std::string customString;

    static void Describe(Fields<NolbrookAudioUITrigger>& fields);

    /// The sound of its type, or a refusal while the button is not interactable.
    void PlayAudio();
    void StopAudio(AudioSoundRelationType purpose);
    void OnSetButtonInteractable(bool interactable) { disabled = !interactable; }

private:
    bool disabled = false;
};
