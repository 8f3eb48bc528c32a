#pragma once

#include "engine/scene/Component.h"
#include "events/palettes/EnvironmentColorPaletteScriptable.h"

#include <span>

class ParticleSystem;

/// Tints an effect's particles, from the world's palette or with colours that it is handed.
class PFXRecolour final : public Component {
public:
    struct ParticleSystemRecolour {
        Ref<ParticleSystem> system;
        MaterialIndex index;

        static void Describe(Fields<ParticleSystemRecolour>& fields);
    };

    bool colourSetFromElsewhere = false;
    std::vector<ParticleSystemRecolour> systems;

    static void Describe(Fields<PFXRecolour>& fields);

    /// One colour to a system, for as long as both last.
    void Recolour(std::span<const Color> colours);
    void OnFirstFrame() override;
};
