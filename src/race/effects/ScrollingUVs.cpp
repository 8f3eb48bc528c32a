/*
 * Moves textures by writing a new offset every frame or physics step. On creation, the scrollers
 * that work on renderers take a renderer's own material; where there are several renderers, they
 * all share the first one's, so one write moves them together. The tick methods then advance an
 * offset, or take one set from outside, and hand it to that material. UIScrollingUV has no
 * material to write to and moves its image's uvOffset instead.
 */
#include "race/effects/ScrollingUVs.h"

#include "engine/canvas/Image.h"
#include "engine/resources/Fields.h"
#include "engine/scene/Time.h"
#include "foundation/NBUtils.h"

REGISTER_TYPE(ScrollingUVs);
REGISTER_TYPE(ScrollingUVGroup);
REGISTER_TYPE(ScrollingUVAnimated);
REGISTER_TYPE(ScrollingUVsWater);
REGISTER_TYPE(SpriteScrollingUV);
REGISTER_TYPE(UIScrollingUV);

namespace {

constexpr std::string_view kMainTexture = "_MainTex";

// Truncates toward zero, so the sign survives: 1.25 gives 0.25 and -1.25 gives -0.25.
Vec2 Fraction(Vec2 value) { return value - glm::trunc(value); }

/// One frame on. An axis that moves stays between -1 and 1.
Vec2 Scrolled(Vec2 offset, Vec2 speed) {
    offset += speed * Time::Delta();
    // The choice is made per axis: 0.9 at speed 0.5 over 0.4 seconds reaches 1.1 and wraps to 0.1,
    // while an axis with no speed keeps its offset, even one beyond 1.
    return glm::mix(offset, Fraction(offset), glm::notEqual(speed, Vec2(0)));
}

/// Gives them all the first one's own material. Without a first, the scroller is disabled and there is none.
AssetRef<Material> ShareMaterial(Component& scroller, std::span<const Ref<Renderer>> renderers) {
    if (renderers.empty() || !renderers[0]) {
        const SceneObject& object = scroller.Owner();
        Log::Error("Could not find renderer for Object '{}' (parent '{}')", object.name,
                   object.Parent() ? object.Parent()->name : "");
        scroller.SetEnabled(false);
        return nullptr;
    }
    const AssetRef<Material> material = renderers[0]->OwnMaterial();
    // Later entries may be null and are skipped; only the first is required.
    for (const Ref<Renderer>& renderer : renderers)
        if (renderer) renderer->material = material;
    return material;
}

}  // namespace

void ScrollingUVs::Describe(Fields<ScrollingUVs>& fields) { FIELDS(uvName, speed); }

void ScrollingUVs::OnCreated() {
    thisMaterial = ShareMaterial(*this, std::array{Ref(Owner().Find<Renderer>())});
    // Scrolling carries on from the offset the material already has. ScrollingUVGroup starts from
    // its own offset field instead.
    if (thisMaterial) offset = thisMaterial->GetTextureOffset();
    uvSpecified = !uvName.empty();
}

void ScrollingUVs::Tick() {
    offset = Scrolled(offset, speed);
    if (thisMaterial) thisMaterial->SetTextureOffset(uvSpecified ? uvName : kMainTexture, offset);
}

void ScrollingUVGroup::Describe(Fields<ScrollingUVGroup>& fields) { FIELDS(targetRenderers, uvName, speed, offset); }

void ScrollingUVGroup::OnCreated() { thisMaterial = ShareMaterial(*this, targetRenderers); }

void ScrollingUVGroup::Tick() {
    offset = Scrolled(offset, speed);
    if (thisMaterial) thisMaterial->SetTextureOffset(uvName, offset);
}

void ScrollingUVAnimated::Describe(Fields<ScrollingUVAnimated>& fields) { FIELDS(targetRenderers, uvOffset); }

void ScrollingUVAnimated::OnCreated() { thisMaterial = ShareMaterial(*this, targetRenderers); }

void ScrollingUVAnimated::Tick() {
    if (thisMaterial) thisMaterial->SetTextureOffset(kMainTexture, uvOffset);
}

void ScrollingUVsWater::Describe(Fields<ScrollingUVsWater>& fields) { FIELDS(speed, sinClampPercentage, sinX, sinY); }

void ScrollingUVsWater::OnCreated() {
    if (Renderer* renderer = Owner().Find<Renderer>()) {
        thisMaterial = renderer->OwnMaterial();
        offset = thisMaterial->GetTextureOffset();
    } else {
        Log::Error("Could not find renderer for '{}', disabling ScrollingUVs", Owner().name);
        SetEnabled(false);
    }
}

void ScrollingUVsWater::Tick() {
    // Not wrapped at 1 as in Scrolled: sine repeats about every 6.28, so a swaying axis would
    // jump. With an offset of 1.57 and a sinClampPercentage of 0.2, such an axis shows about 0.2.
    offset += speed * Time::Delta();
    const Vec2 shown = glm::mix(offset, glm::sin(offset) * sinClampPercentage, glm::bvec2(sinX, sinY));
    if (thisMaterial) thisMaterial->SetTextureOffset(kMainTexture, shown);
}

void SpriteScrollingUV::Describe(Fields<SpriteScrollingUV>& fields) {
    FIELDS(target, autoScroll, scrollValue, scrollRate);
}

void SpriteScrollingUV::OnCreated() { mat = target->OwnMaterial(); }

void SpriteScrollingUV::PhysicsTick() {
    if (autoScroll) scrollValue += scrollRate * Time::kFixedDelta;
    if (mat) mat->SetTextureOffset(kMainTexture, scrollValue);
}

void UIScrollingUV::Describe(Fields<UIScrollingUV>& fields) {
    FIELDS(targetImage, autoScroll, scrollRate, scrollValue);
}

void UIScrollingUV::OnCreated() {
    if (targetImage) {
        newUVRect = {targetImage->uvOffset, targetImage->uvOffset + targetImage->uvSize};
    } else {
        Log::Error("UIScrollingUV on '{}' has no Target Image set!", NBUtils::Transforms::GetFullName(*this));
        SetEnabled(false);
    }
}

void UIScrollingUV::PhysicsTick() {
    // While autoScroll is off, the scrollValue in place is still added every step; zero holds the
    // picture still.
    if (autoScroll) scrollValue = scrollRate * Time::kFixedDelta;
    const Vec2 corner = Fraction(targetImage->uvOffset + scrollValue);
    // The size stays as read in OnCreated and only the corner wraps, so 0.95 plus 0.1 gives 0.05.
    newUVRect = {corner, corner + newUVRect.Size()};
    targetImage->uvOffset = corner;
}
