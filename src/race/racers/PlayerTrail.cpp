/*
 * Switches a racer's particle trails on and off by group, and wipes what is already in the air.
 * The toggles change only emission, while Clear empties particle systems. ResetTrailOnEnable finds
 * its object's TrailRenderer on creation, and clears it at every activation.
 */
#include "race/racers/PlayerTrail.h"

#include "engine/effects/ParticleSystem.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/resources/Fields.h"

REGISTER_TYPE(PlayerTrail);
REGISTER_TYPE(ResetTrailOnEnable);

namespace {

void SetEmitting(std::span<const Ref<ParticleSystem>> systems, bool emits) {
    for (const Ref<ParticleSystem> system : systems) system->emissionEnabled = emits;
}

}  // namespace

void PlayerTrail::Describe(Fields<PlayerTrail>& fields) { FIELDS(firstFX, boostFX, otherFX); }

void PlayerTrail::ToggleFirstTrail(bool emits) { SetEmitting(firstFX, emits); }

void PlayerTrail::ToggleBoostTrail(bool emits) { SetEmitting(boostFX, emits); }

void PlayerTrail::ToggleAllTrails(bool emits) {
    if (!emits) {
        ToggleFirstTrail(false);
        ToggleBoostTrail(false);
    }
    SetEmitting(otherFX, emits);
}

void PlayerTrail::Clear() {
    for (const Ref<ParticleSystem> system : firstFX) system->Clear();
    for (const Ref<ParticleSystem> system : otherFX) system->Clear();
    // Going off and on again runs OnActivated, which makes a ResetTrailOnEnable on this object
    // erase its ribbon too.
    Owner().SetActive(false);
    Owner().SetActive(true);
}

void ResetTrailOnEnable::OnCreated() { trail = Owner().Get<TrailRenderer>(); }

void ResetTrailOnEnable::OnActivated() { trail->Clear(); }
