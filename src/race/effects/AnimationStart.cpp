/*
 * Randomises an animator at every activation: where its clip starts, how fast it runs and its
 * listed float parameters, while the listed bools are switched on.
 */
#include "race/effects/AnimationStart.h"

#include "core/Random.h"
#include "engine/animation/Animator.h"
#include "engine/resources/Fields.h"

REGISTER_TYPE(AnimationStart);

namespace {

RandomStream looks;  // Only for show: where a prop's loop starts must not change a race.

}  // namespace

void AnimationStart::AnimFloat::Describe(Fields<AnimFloat>& fields) { FIELDS(name, minValue, maxValue); }

void AnimationStart::Describe(Fields<AnimationStart>& fields) {
    FIELDS(targetAnimator, defaultAnimName, minNormStart, maxNormStart, minSpeed, maxSpeed, startBools, startFloats);
}

void AnimationStart::OnActivated() {
    // The default range of 0 to 0.5 starts the clip somewhere in its first half.
    targetAnimator->PlayFrom(defaultAnimName, looks.Range(minNormStart, maxNormStart));
    targetAnimator->speed = looks.Range(minSpeed, maxSpeed);
    // These are only set to true here, never back to false.
    for (const std::string& name : startBools) targetAnimator->SetBool(name, true);
    for (const AnimFloat& entry : startFloats)
        targetAnimator->SetFloat(entry.name, looks.Range(entry.minValue, entry.maxValue));
}
