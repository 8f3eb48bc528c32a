/*
 * Registers the component and exposes Notify to be called by name.
 */
#include "race/effects/AnimNotify.h"

#include "engine/resources/Fields.h"

REGISTER_TYPE(AnimNotify);

void AnimNotify::Describe(Fields<AnimNotify>& fields) { METHODS(Notify); }
