/*
 * Moves the content by one offset along the chosen axis. While a finger drags, OnDrag sets the
 * offset and tracks a velocity; once released, Tick carries that velocity on, slows it and pulls
 * the content back within Limits.
 */
#include "engine/canvas/ScrollView.h"

#include "engine/resources/Fields.h"

namespace {

// Rates, a second.
constexpr float kFriction = 2.6f, kBraking = 28, kSpring = 12, kVelocityTracking = 22;
constexpr float kRestingSpeed = 8;   // Canvas units a second.
constexpr float kLongestPull = 320;  // How far beyond an end the content can be dragged.

// The exponential makes the slowing independent of the frame rate: two steps of half a second
// multiply to the same as one of a second.
float Decay(float rate) { return std::exp(-rate * Time::RealDelta()); }

}  // namespace

REGISTER_TYPE(ScrollView);

void ScrollView::Describe(Fields<ScrollView>& fields) {
    fields.Inherit<PointerHandler>();
    FIELDS(direction, content, viewport);
}

void ScrollView::SetOffset(float offset) {
    Vec2 at = content->At();
    at[Axis()] = offset;
    content->SetAt(at);
}

ScrollView::Range ScrollView::Limits() const {
    const int axis = Axis();
    const Rect &view = Viewport().LocalRect(), &held = content->LocalRect();
    // What is left of the position without the offset, so the limits do not shift as the content
    // scrolls. With an anchor of 0, a view from 0 to 100 and content from 0 to 300, the offset
    // runs from -200 to 0.
    const float anchor = content->Owner().LocalPosition()[axis] - Offset();
    const Range range{view.max[axis] - held.max[axis] - anchor, view.min[axis] - held.min[axis] - anchor};
    return range.low <= range.high ? range : Range{0, 0};  // Content that fits rests on its anchor.
}

float ScrollView::NormalizedPosition() const { return InverseLerp(Limits().high, Limits().low, Offset()); }

void ScrollView::SetNormalizedPosition(float position) {
    // The limits come from the laid-out rectangles, so layout has to be brought up to date first.
    GetArea().LayOutNow();
    velocity = Vec2(0);
    SetOffset(Lerp(Limits().high, Limits().low, position));
}

void ScrollView::Tick() {
    if (grabOffset_ || !content || !GetArea().IsShown()) return;
    float& speed = velocity[Axis()];
    const float offset = Offset() + speed * Time::RealDelta(), within = Limits().Clamp(offset);
    // Only the part beyond an end decays, which draws the content back to that end; below 0.1 it
    // snaps there.
    const float beyond = (offset - within) * Decay(kSpring);

    speed *= Decay(offset == within ? kFriction : kBraking);
    if (std::abs(speed) < kRestingSpeed) speed = 0;
    SetOffset(std::abs(beyond) < 0.1f ? within : within + beyond);
}

bool ScrollView::WantsDrag(const Pointer& pointer) const {
    const Vec2 moved = glm::abs(pointer.position - pointer.start);
    return content && moved[Axis()] >= moved[1 - Axis()];
}

void ScrollView::OnBeginDrag(const Pointer& pointer) {
    velocity = Vec2(0);
    // Remembering the distance from finger to offset keeps the content from jumping when the drag
    // begins.
    grabOffset_ = Offset() - Along(pointer);
}

void ScrollView::OnDrag(const Pointer& pointer) {
    const float wanted = Along(pointer) + *grabOffset_, within = Limits().Clamp(wanted), pull = wanted - within;
    // The pull stiffens as it grows: 320 beyond the end moves the content 160, and it never quite
    // reaches kLongestPull.
    const float offset = within + pull * kLongestPull / (std::abs(pull) + kLongestPull);
    // Without elapsed time there is no speed to compute. Otherwise the velocity is smoothed
    // towards the latest one, so a single uneven frame does not decide the fling.
    if (Time::RealDelta() > 0)
        velocity[Axis()] = Lerp((offset - Offset()) / Time::RealDelta(), velocity[Axis()], Decay(kVelocityTracking));
    SetOffset(offset);
}
