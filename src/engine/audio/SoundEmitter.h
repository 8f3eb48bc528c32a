#pragma once

#include "engine/audio/Audio.h"
#include "engine/scene/Component.h"

/// Gives an object a sound of its own. A loop runs for as long as the emitter is live; any other sound waits for Play.
class SoundEmitter final : public Component {
public:
    std::string sound;  ///< Its id.
    float range = 26;   ///< Metres from the listener at which it has faded away; 0 is heard alike everywhere.
    float volume = 1;   ///< Clips may animate it.

    static void Describe(Fields<SoundEmitter>& fields);

    void Play();
    /// Plays some other sound from here, once.
    void PlayOnce(const std::string& id);
    void Stop();

    void OnActivated() override;
    void OnDeactivated() override;
    void LateTick() override;

private:
    PlayingSound Start(const std::string& id);

    PlayingSound playing_;
};
