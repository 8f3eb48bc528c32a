#include "race/effects/AnimationStart.h"

#include "core/Random.h"
#include "engine/animation/Animator.h"
#include "engine/resources/Fields.h"

REGISTER_TYPE(AnimationStart);

void AnimationStart::AnimFloat::Describe(Fields<AnimFloat>& fields) { FIELDS(name, minValue, maxValue); }

void AnimationStart::Describe(Fields<AnimationStart>& fields) {
    FIELDS(targetAnimator, defaultAnimName, minNormStart, maxNormStart, minSpeed, maxSpeed, startBools, startFloats);
}

void AnimationStart::OnActivated() {
    targetAnimator->PlayFrom(defaultAnimName, Random.Range(minNormStart, maxNormStart));
    targetAnimator->speed = Random.Range(minSpeed, maxSpeed);
    for (const std::string& name : startBools) targetAnimator->SetBool(name, true);
    for (const AnimFloat& entry : startFloats)
        targetAnimator->SetFloat(entry.name, Random.Range(entry.minValue, entry.maxValue));
}
