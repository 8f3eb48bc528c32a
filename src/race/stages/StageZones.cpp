/*
 * Reacts to beans and crushers crossing trigger zones. One zone kills a racer that enters, the
 * other reports a near miss when a hazard leaves it during play.
 */
#include "race/stages/StageZones.h"

#include "engine/physics/Collider.h"
#include "engine/resources/Fields.h"
#include "foundation/Consts.h"
#include "foundation/ManagersMaster.h"
#include "progression/callouts/ActionCalloutManager.h"
#include "race/GameManager.h"
#include "race/bean/RagdollHelper.h"
#include "race/racers/Player.h"

REGISTER_TYPE(FallDeathCollider);
REGISTER_TYPE(NearMissChecker);
REGISTER_TYPE(DisableInFinal);

void FallDeathCollider::OnZoneEnter(Collider& other) {
    const int layer = other.Owner().Layer();
    if (layer != Consts::playerLayerIndex && layer != Consts::ragdollIndex) return;
    Character* racer = other.Owner().FindInParents<Character>();
    // While a bean is ragdolled its player-layer collider is ignored, and only its limbs can
    // trigger the kill.
    if (!racer || (layer == Consts::playerLayerIndex && racer->ragdollHelper->ragdolled())) return;

    const Vec2 steering = racer->targetDirection;
    // Below a steering length of 0.1 (squared, 0.01) the bean's facing gives the direction.
    // Steering of (0.6, 0.8) becomes a force of (0.6, 0, 0.8).
    death.force = SquaredLength(steering) < 0.01f ? racer->artRotation * kForward : Vec3(steering.x, 0, steering.y);
    racer->AttemptKill(nullptr, Character::DeathReason::OutOfBounds, death);
}

void NearMissChecker::OnZoneExit(Collider& other) {
    if (other.Owner().Layer() != Consts::nearMissLayerIndex && other.Owner().tag != Consts::triggerFlattenTag) return;
    const Character::State state = ManagersMaster::Player->state;
    // A dead or stunned player did not get away unharmed, so nothing is reported.
    if (state == Character::State::Dead || state == Character::State::Stunned) return;
    if (GameManager::state == GameManager::State::Gameplay)
        ManagersMaster::ActionCalloutManager()->RequestActionCallout(GoalTypes::NearMiss, 0);
}
