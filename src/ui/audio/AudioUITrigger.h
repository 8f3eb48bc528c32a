#pragma once

#include "engine/resources/Resources.h"
#include "engine/scene/Component.h"
#include "ui/audio/AudioSoundRelationType.h"

class MixerSnapshot;

/// Sounds for bindings and animation events to call.
class AudioUITrigger final : public Component {
public:
    using Purpose = AudioSoundRelationType;

    bool ignore = false;  ///< Switches off everything but the low pass and PlayMenuMusic.
    AssetRef<MixerSnapshot> defaultSnapshot;
    AssetRef<MixerSnapshot> musicLowPassSnapshot;

    static void Describe(Fields<AudioUITrigger>& fields);

    void UICustomAudio(Purpose purpose) { PlaySFX(purpose); }
    void UI_In() { PlaySFX(Purpose::UI_In); }
    void UI_PlayButton() { PlaySFX(Purpose::UI_PlayButton); }
    void UI_Out() { PlaySFX(Purpose::UI_Out); }
    void UI_Tick() { PlaySFX(Purpose::UI_Tick); }
    void UI_Off() { PlaySFX(Purpose::UI_Other); }
    void UI_Purchase() { PlaySFX(Purpose::UI_Purchase); }
    void UI_ClaimReward() { PlaySFX(Purpose::UI_ClaimReward); }
    void UI_GoalScreen_ClaimButton_1stPress() { PlaySFX(Purpose::UI_GoalScreen_ClaimButton_1stPress); }
    void FootstepSFX() { PlaySFX(Purpose::SFX_PlayerFootsteps); }
    void Anim_ChestMoment_Landing() { PlaySFX(Purpose::Anim_ChestMoment_Landing); }
    void Anim_ChestMoment_Opening() { PlaySFX(Purpose::Anim_ChestMoment_Opening); }
    void Anim_Victory_YouWinBanner() { PlaySFX(Purpose::Anim_Victory_YouWinBanner); }
    void Anim_Victory_AxeImpact() { PlaySFX(Purpose::Anim_Victory_AxeImpact); }

    void PlaySFX(Purpose purpose);
    void StopAudio(Purpose purpose);
    /// Stops the whole category that the purpose's first sound is in.
    void StopAudioCategory(Purpose purpose);

    // By a purpose's name. These work, but log an error: a typed purpose is checked when its file is loaded.
    void PlaySFX(const std::string& name);
    void StopAudio(const std::string& name);
    void StopAudioCategory(const std::string& name);

    void MuteAllAudio();
    void UnMuteAllAudio();
    void LowPassApply();
    void LowPassRemove();
    /// Takes over from the race's music and ambience.
    void PlayMenuMusic();

private:
    std::optional<Purpose> ParseWithComplaint(std::string_view method, const std::string& name) const;
};
