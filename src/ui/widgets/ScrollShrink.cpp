/*
 * Scales list items by their distance from the viewport's edges, and blocks presses during fast
 * scrolling. Initialize sets the pivots that Tick's arithmetic relies on and collects the items,
 * so items added later wait for the next Initialize. ScrollInteractableDisabler works on its own,
 * from the scroll view's speed.
 */
#include "ui/widgets/ScrollShrink.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/Canvas.h"
#include "engine/resources/Fields.h"

namespace {

void ShowArrow(const Ref<Animator>& arrow, bool shown) {
    if (!arrow) return;
    // Clears the opposite trigger first, or one still pending could turn the arrow back.
    arrow->ResetTrigger(shown ? "Off" : "On");
    arrow->SetTrigger(shown ? "On" : "Off");
}

}  // namespace

REGISTER_TYPE(ScrollShrinkItem);
REGISTER_TYPE(ScrollShrink);
REGISTER_TYPE(ScrollInteractableDisabler);

void ScrollShrinkItem::Describe(Fields<ScrollShrinkItem>& fields) { FIELDS(anim); }

void ScrollShrinkItem::SetScale(float scale) {
    if (!Owner().IsActiveInHierarchy()) return;
    if (anim)
        anim->SetFloat("Scale", scale);
    else
        Owner().SetLocalScale(Vec3(scale));
}

void ScrollShrink::Describe(Fields<ScrollShrink>& fields) {
    FIELDS(direction, leftArrowAnim, rightArrowAnim, edgeShrinkProximity, minScale, maxScale);
}

void ScrollShrink::Initialize() {
    const ScrollView& view = Owner().Get<ScrollView>();
    content = view.content;
    viewport = view.Viewport();
    const auto setPivot = [&](Area& area, float along) {
        // Starts from the pivot in effect, so the other axis keeps its value.
        area.pivot.emplace(area.Pivot())[Axis()] = along;
        area.Changed();
    };
    setPivot(*content, direction == Directions::Horizontal ? 0 : 1);
    setPivot(*viewport, 0.5f);
    scrollItems = content->Owner().FindAllInChildren<ScrollShrinkItem>();
}

void ScrollShrink::Tick() {
    if (!viewport->IsShown()) return;
    const float half = viewport->LocalRect().Size()[Axis()] / 2;
    bool showLeftArrow = false, showRightArrow = false;
    for (const Ref<ScrollShrinkItem>& item : scrollItems) {
        // The list dates from the last Initialize, and items may have gone or been switched off
        // since.
        if (!item || !item->IsLive()) continue;
        // Counts from the viewport's middle, thanks to its pivot of 0.5, for items directly under
        // the content.
        const float position = (item->Owner().LocalPosition() + content->Owner().LocalPosition())[Axis()];
        const float proxToLeft = half + position, proxToRight = half - position;
        // The nearer edge decides: with half 300, position 250 and proximity 100, the right edge
        // is 50 away and the scale is 0.5.
        const float scale = InverseLerp(0, edgeShrinkProximity, std::min(proxToLeft, proxToRight));
        item->SetScale(std::clamp(scale, minScale, maxScale));
        // Judged by the item's own origin, so an item only partly over the edge may not count. In
        // a vertical list, "left" is the lower end.
        showLeftArrow |= proxToLeft < 0;
        showRightArrow |= proxToRight < 0;
    }
    ShowArrow(leftArrowAnim, showLeftArrow);
    ShowArrow(rightArrowAnim, showRightArrow);
}

void ScrollInteractableDisabler::Describe(Fields<ScrollInteractableDisabler>& fields) {
    FIELDS(cutoffSpeed, targetCanvasGroups);
}

void ScrollInteractableDisabler::SetScrolling(bool scrolling) {
    // Writes to the groups only when the state flips, so in between, other code can set
    // `interactable` without being overruled each frame.
    if (std::exchange(isScrolling, scrolling) == scrolling) return;
    for (const Ref<CanvasGroup>& group : targetCanvasGroups)
        if (group) group->interactable = !scrolling;
}
