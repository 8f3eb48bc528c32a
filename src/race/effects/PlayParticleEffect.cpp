/*
 * Lets bindings and animation events start or stop particle systems from a list, by name or all
 * together.
 */
#include "race/effects/PlayParticleEffect.h"

#include "engine/effects/ParticleSystem.h"
#include "engine/resources/Fields.h"

REGISTER_TYPE(PlayParticleEffect);

void PlayParticleEffect::Describe(Fields<PlayParticleEffect>& fields) {
    FIELDS(targets);
    METHODS(PlayEffect, StopEffect, PlayAll, StopAll);
}

void PlayParticleEffect::PlayEffect(const std::string& name) {
    // The name compared is that of the scene object holding the system. Every match plays, so
    // systems sharing a name start together, and an unknown name does nothing.
    for (const Ref<ParticleSystem> target : targets)
        if (target && target->Owner().name == name) target->Play();
}

void PlayParticleEffect::StopEffect(const std::string& name) {
    for (const Ref<ParticleSystem> target : targets)
        if (target && target->Owner().name == name) target->Stop();
}

void PlayParticleEffect::PlayAll() {
    for (const Ref<ParticleSystem> target : targets) target->Play();
}

void PlayParticleEffect::StopAll() {
    for (const Ref<ParticleSystem> target : targets) target->Stop();
}
