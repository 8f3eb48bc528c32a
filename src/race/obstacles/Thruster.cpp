/*
 * Moves targets along a curve and applies force changes as their times pass. OnFirstFrame has to
 * run first, since MoveTarget reads the start positions stored there.
 */
#include "race/obstacles/Thruster.h"

#include "engine/physics/Collider.h"
#include "engine/resources/Fields.h"
#include "foundation/SavedAnimCurve.h"
#include "race/obstacles/ForceMultiplier.h"

namespace {

void Apply(const CurvePushForceChange& change, std::span<const Ref<ForceMultiplier>> targets) {
    for (const Ref<ForceMultiplier> target : targets)
        if (target) change.ApplyToForceMultiplier(*target);
}

}  // namespace

void Thruster::Describe(Fields<Thruster>& fields) {
    FIELDS(movement, movementTargets, colliders, dir, timeOffset, cooldown, curvePushForceChanges);
}

void Thruster::OnFirstFrame() {
    startTime = Time::Now() + timeOffset;
    curveDuration = movement->curve.EndTime();
    for (const Ref<SceneObject> target : movementTargets) initialLocalPositions.push_back(target->LocalPosition());
    // A collider without a multiplier still gets its null entry, which keeps both lists aligned by
    // index; Apply skips the nulls.
    for (const Ref<Collider> collider : colliders) multipliers.push_back(collider->Owner().Find<ForceMultiplier>());
}

void Thruster::MoveTarget(int index, float time) {
    movementTargets[index]->SetLocalPosition(initialLocalPositions[index] + dir * movement->Evaluate(time));
}

void Thruster::ApplyDueChanges(float time, std::vector<bool>& triggered, Multipliers targets) const {
    for (size_t i = 0; i < curvePushForceChanges.size(); ++i) {
        // A long frame may pass several changes at once: with times 0.2 and 0.5, a call at 0.6
        // applies both, in list order.
        if (triggered[i] || curvePushForceChanges[i].evalTime >= time) continue;
        triggered[i] = true;
        Apply(curvePushForceChanges[i], targets);
    }
}

void Thruster::RewindChanges(std::vector<bool>& triggered, Multipliers targets) const {
    if (!curvePushForceChanges.empty()) Apply(curvePushForceChanges.front(), targets);
    // This also sizes the flags, one for each change, as ApplyDueChanges indexes them unchecked.
    triggered.assign(curvePushForceChanges.size(), false);
}
