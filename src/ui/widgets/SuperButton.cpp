/*
 * Turns a click into a short animation followed by the button's action. OnClick fires onAnimStart,
 * sets the lock that all these buttons share, and starts PlayPress, which poses the button each
 * frame and ends in OnAnimComplete, where onAnimFinish fires. The stored rest pose also marks a
 * press in flight: PlayPress fills it, and OnAnimComplete and CancelPress empty it.
 */
#include "ui/widgets/SuperButton.h"

#include "engine/canvas/Canvas.h"
#include "engine/resources/Fields.h"

namespace {

constexpr float kLockOverlap = 0.02f;  // Seconds, so that no press slips in between the two locks.

void SetAllActive(std::span<const Ref<SceneObject>> objects, bool active) {
    for (const Ref<SceneObject>& object : objects) object->SetActive(active);
}

}  // namespace

REGISTER_TYPE(SuperButton);

void SuperButton::Describe(Fields<SuperButton>& fields) {
    fields.Inherit<Button>();
    FIELDS(updateMethod, transformToAnimate, animationType, animCurveScale, animCurveMove, animDuration, moveDistance,
           highlightCanvasGroup, animCurveHighlight, disableType, disableCanvasGroup, disableCanvasGroupAlpha,
           enableWhenInteractable, enableWhenNotInteractable, audioOnAnimStart, onAnimStart, onAnimFinish,
           lockOtherButtonsDuringAnim, lockCooldownAfterAnim);
    METHODS(OnClick, SetInteractable);
}

bool SuperButton::Calls(std::string_view method) const {
    return onAnimFinish.Calls(method) || onAnimStart.Calls(method);
}

void SuperButton::OnClick() {
    if (!interactable || IsLocked()) return;
    onAnimStart();
    animSpeed = 1 / animDuration;
    // A press at 10 with a duration of 0.2 locks until 10.22. OnAnimComplete, at about 10.2, then
    // moves the end to 10.5.
    if (lockOtherButtonsDuringAnim) cooldownEndTime = Time::Now() + animDuration + kLockOverlap;
    // Listeners of onAnimStart may have switched the object off. The press then ends here, without
    // onAnimFinish.
    if (!Owner().IsActiveInHierarchy()) return;
    if (animationType == AnimationTypes::None) return OnAnimComplete();

    CancelPress();  // Or a second press would take the first one's pose for the pose at rest.
    animRoutine = StartRoutine(PlayPress());
}

Routine SuperButton::PlayPress() {
    if (animationType == AnimationTypes::Scale)
        origScale = transformToAnimate->Owner().LocalScale();
    else
        origAnchoredPos = transformToAnimate->At();

    for (float progress = 0; progress < 1;) {
        // At 0.2 seconds and 60 frames a second, each step adds about 0.083, and the last one may
        // overshoot 1.
        progress += animSpeed * Time::Delta(updateMethod);
        ShowPress(progress);
        co_await NextFrame();
    }
    OnAnimComplete();
}

void SuperButton::ShowPress(float progress) {
    if (animationType == AnimationTypes::Scale) {
        // Works from the stored rest scale, not the current one, or the factors would pile up from
        // frame to frame.
        transformToAnimate->Owner().SetLocalScale(*origScale * animCurveScale.Evaluate(progress));
    } else {
        const Vec2 direction = animationType == AnimationTypes::MoveUpDown ? vec2Up : vec2Right;
        transformToAnimate->SetAt(*origAnchoredPos + direction * moveDistance * animCurveMove.Evaluate(progress));
    }
    if (highlightCanvasGroup) highlightCanvasGroup->alpha = animCurveHighlight.Evaluate(progress);
}

void SuperButton::OnAnimComplete() {
    // Emptied before onAnimFinish, so that a listener which deactivates this button leaves
    // CancelPress nothing to undo. The pose itself is not reset, so the scale curve has to end at
    // 1 and the move curve at 0, as the defaults do.
    origScale.reset();
    origAnchoredPos.reset();
    // Applies even when `lockOtherButtonsDuringAnim` is off.
    cooldownEndTime = Time::Now() + lockCooldownAfterAnim;
    onAnimFinish();
}

void SuperButton::CancelPress() {
    if (!origScale && !origAnchoredPos) return;
    std::exchange(animRoutine, {}).Stop();
    if (origScale) transformToAnimate->Owner().SetLocalScale(*std::exchange(origScale, std::nullopt));
    if (origAnchoredPos) transformToAnimate->SetAt(*std::exchange(origAnchoredPos, std::nullopt));
    // The last key is where a finished press would have left the highlight.
    if (highlightCanvasGroup && !animCurveHighlight.keys.empty())
        highlightCanvasGroup->alpha = animCurveHighlight.keys.back().value;
}

void SuperButton::OnDeactivated() { CancelPress(); }

void SuperButton::SetInteractable(bool value) {
    interactable = value;
    RefreshInteractable(value);
}

// Changes looks only. Code that writes `interactable` directly sees no change until this runs, at
// the latest on the next activation.
void SuperButton::RefreshInteractable(bool value) {
    if (disableType == DisableTypes::CanvasGroupAlpha && disableCanvasGroup)
        disableCanvasGroup->alpha = value ? 1 : disableCanvasGroupAlpha;
    if (disableType == DisableTypes::HierarchySwap) {
        SetAllActive(enableWhenInteractable, value);
        SetAllActive(enableWhenNotInteractable, !value);
    }
}
