/*
 * Only registers its references as fields; Init and RefreshProgress do nothing.
 */
#include "ui/widgets/UITrackProgress.h"

#include "engine/animation/Animator.h"
#include "engine/resources/Fields.h"

REGISTER_TYPE(UITrackProgress);

void UITrackProgress::Describe(Fields<UITrackProgress>& fields) {
    FIELDS(nodeAnims, finalNodeAnim, nodeArrowLocators, podiumTintTargets);
}
