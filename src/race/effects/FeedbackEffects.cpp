/*
 * Looks up the entry for a kind of feedback and plays its camera shake and haptic together.
 * FeedbackEffectNotify forwards to the shared manager, so a binding needs no reference to it.
 */
#include "race/effects/FeedbackEffects.h"

#include "engine/resources/Fields.h"
#include "foundation/ManagersMaster.h"

REGISTER_TYPE(FeedbackEffects);
REGISTER_TYPE(FeedbackEffectNotify);

void FeedbackEffects::Effect::Describe(Fields<Effect>& fields) { FIELDS(type, cameraShake, haptic, hapticLoops); }

void FeedbackEffects::Describe(Fields<FeedbackEffects>& fields) { FIELDS(effects); }

void FeedbackEffects::Play(FeedbackTypes type) const {
    const Effect* effect = GetEffect(type);
    if (!effect) return;
    CameraShake::instance->StartCameraShake(effect->cameraShake);
    HapticsManager::Play(effect->haptic, effect->hapticLoops);
}

const FeedbackEffects::Effect* FeedbackEffects::GetEffect(FeedbackTypes type) const {
    // The search is linear and stops at the first match, so a later entry of the same type is not
    // played.
    const auto found = std::ranges::find(effects, type, &Effect::type);
    return found == effects.end() ? nullptr : &*found;
}

void FeedbackEffectNotify::Describe(Fields<FeedbackEffectNotify>& fields) { METHODS(NotifyPlay); }

void FeedbackEffectNotify::NotifyPlay(FeedbackEffects::FeedbackTypes type) {
    ManagersMaster::FeedbackEffectsManager()->Play(type);
}
