/*
 * Launches bodies that enter the zone, in one of three ways. A collider tagged as the player stuns
 * its bean with a throw scaled by speed, a ragdoll limb gets a plain impulse, and other bodies get
 * nonCharacterForce. Colliders without a body are ignored.
 */
#include "race/obstacles/BouncePad.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collision.h"
#include "engine/resources/Fields.h"
#include "foundation/Consts.h"
#include "foundation/ManagersMaster.h"
#include "progression/callouts/ActionCalloutManager.h"
#include "race/bean/Character.h"
#include "race/input/InputManager.h"
#include "ui/audio/AudioFilesSelectionManager.h"

REGISTER_TYPE(BouncePad);

namespace {

constexpr char bounceTrigger[] = "Jiggle";

}  // namespace

void BouncePad::Describe(Fields<BouncePad>& fields) {
    FIELDS(lowerBodyForce, upperBodyForce, maxSpeedMultiplier, nonCharacterForce, animator,
           useInputSpeedInsteadOfSpeed);
}

void BouncePad::OnZoneEnter(Collider& other) {
    Rigidbody* body = other.AttachedBody();
    if (!body) return;
    if (other.Owner().tag == Consts::playerTag) {
        if (Character* bean = other.Owner().FindInParents<Character>()) Launch(*bean);
    } else if (other.Owner().Layer() == Consts::ragdollIndex) {
        // A limb may belong to either half, so it gets the mean: lifts of 10 and 6 give 8. The pad
        // does not jiggle for it.
        body->AddForce((lowerBodyForce + upperBodyForce) / 2.0f, ForceMode::Impulse);
    } else {
        body->AddForce(nonCharacterForce, ForceMode::Impulse);
        if (animator) animator->SetTrigger(bounceTrigger);
    }
}

void BouncePad::Launch(Character& bean) {
    // With a multiplier of 1.5, a Haste of 0.5 gives a strength of 1.25.
    const float strength = Lerp(1.0f, maxSpeedMultiplier, Haste(bean));
    bean.Stun(true, Character::RagdollReason::BouncePad, lowerBodyForce * strength, upperBodyForce * strength);
    if (animator) {
        animator->SetTrigger(bounceTrigger);
        ManagersMaster::AudioFilesSelectionManager()->PlayRandomSpatialAudio(AudioSoundRelationType::SFX_UseJumpPad,
                                                                             Owner());
    }
    if (bean.isPlayer()) ManagersMaster::ActionCalloutManager()->RequestActionCallout(GoalTypes::UseJumpPad, 0);
}

float BouncePad::Haste(const Character& bean) const {
    if (useInputSpeedInsteadOfSpeed) return ManagersMaster::InputManager()->GetNormalizedInputSpeed();
    // The ratio is squared, so half of top speed counts as 0.25 and most of the boost comes near
    // full speed.
    return SquaredLength(bean.rigidbody->Velocity()) / (bean.maxSpeed * bean.maxSpeed);
}
