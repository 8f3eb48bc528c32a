/*
 * Copies one set of throw settings over those of a ForceMultiplier. Values are replaced, not
 * combined, and evalTime is not checked here, so the caller must choose the moment.
 */
#include "race/obstacles/CurvePushForceChange.h"

#include "engine/resources/Fields.h"
#include "foundation/Consts.h"
#include "race/obstacles/ForceMultiplier.h"

void CurvePushForceChange::Describe(Fields<CurvePushForceChange>& fields) {
    FIELDS(evalTime, horizontalForceMultiplier, verticalForceMultiplier, horizontalForceAddition, verticalForceAddition,
           modifiesTags, shouldRagdoll);
}

void CurvePushForceChange::ApplyToForceMultiplier(ForceMultiplier& target) const {
    target.horizontalForceMultiplier = horizontalForceMultiplier;
    target.verticalForceMultiplier = verticalForceMultiplier;
    target.horizontalForceAddition = horizontalForceAddition;
    target.verticalForceAddition = verticalForceAddition;
    // Turning ragdolling off clears whatever tag the object had.
    if (modifiesTags) target.Owner().tag = shouldRagdoll ? Consts::triggerRagdollTag : Consts::untaggedTag;
}
