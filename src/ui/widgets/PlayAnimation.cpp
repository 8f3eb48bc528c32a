/*
 * Sends each request through one check that passes over missing animators as well as inactive
 * ones. An `id` outside the list throws.
 */
#include "ui/widgets/PlayAnimation.h"

#include "engine/animation/Animator.h"
#include "engine/resources/Fields.h"

REGISTER_TYPE(PlayAnimation);

void PlayAnimation::Describe(Fields<PlayAnimation>& fields) {
    FIELDS(inString, outString, animators);
    METHODS(PlayAnimIn, PlayAnimOut, PlayAllAnimIn, PlayAllAnimOut);
}

// A request passed over is not kept: activating the object later does not play it.
void PlayAnimation::Play(const Ref<Animator>& animator, const std::string& state) {
    if (animator && animator->Owner().IsActiveInHierarchy()) animator->Play(state);
}

void PlayAnimation::PlayAllAnimIn() {
    for (const Ref<Animator>& animator : animators) Play(animator, inString);
}

void PlayAnimation::PlayAllAnimOut() {
    for (const Ref<Animator>& animator : animators) Play(animator, outString);
}
