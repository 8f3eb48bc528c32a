#pragma once

#include "engine/scene/Component.h"

#include <string>

class ParticleSystem;

/// Lets bindings and animation events start and stop particle systems by their objects' names.
class PlayParticleEffect final : public Component {
public:
    std::vector<Ref<ParticleSystem>> targets;

    static void Describe(Fields<PlayParticleEffect>& fields);

    void PlayEffect(const std::string& name);
    void StopEffect(const std::string& name);
    void PlayAll();
    void StopAll();
};
