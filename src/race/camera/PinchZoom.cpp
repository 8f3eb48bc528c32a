/*
 * Turns touches into panning and zooming of a camera rig. Each Tick either advances a snap glide
 * or feeds the same list of fingers to the two-finger handler and then the one-finger handler.
 * Each handler runs from None to Down to RecentlyUp, where the mean of the recent steps decays
 * until it is too small to matter. Both share oldTouchPositions, and the order counts: a landing
 * pinch clears old momentum before the one-finger handler looks at it.
 */
#include "race/camera/PinchZoom.h"

#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/resources/Fields.h"

REGISTER_TYPE(PinchZoom);
REGISTER_TYPE(PinchZoomLock);

namespace {

// Coasting ends below these steps.
constexpr float kSlowestPan = 0.1f;
constexpr float kSlowestZoom = 0.001f;

std::vector<Vec2> FingersDown() {
    std::vector<Vec2> fingers;
    for (const Touch& touch : Input::Touches())
        if (touch.IsDown()) fingers.push_back(touch.position);
    return fingers;
}

// A pan needs a fresh touch, so a finger left over from a pinch or held through a block does not
// start one.
bool HasFingerJustLanded() { return std::ranges::count(Input::Touches(), Touch::Phase::Began, &Touch::phase) > 0; }

}  // namespace

void PinchZoom::Describe(Fields<PinchZoom>& fields) {
    FIELDS(childCamera, panPlane, panSpeed, panDecelRate, minZoom, maxZoom, zoomDecelRate, snapToPanSpeed,
           snapToZoomSpeed, snapToThreshold, myTrans);
}

void PinchZoom::OnCreated() {
    if (!myTrans) myTrans = Owner();
    if (instance) throw std::logic_error("Singleton instance already exists");
    instance = this;
}

void PinchZoom::Tick() {
    if (IsSnapping()) return Glide();
    // A block looks like every finger lifting, so a gesture in progress ends and coasts.
    const std::vector<Vec2> fingers = inputBlockers > 0 ? std::vector<Vec2>() : FingersDown();
    FollowTwoFingers(fingers);
    FollowOneFinger(fingers);
}

void PinchZoom::FollowOneFinger(std::span<const Vec2> fingers) {
    if (touchStateOneFinger != TouchStates::Down && fingers.size() == 1 && HasFingerJustLanded()) {
        ResetPan();
        touchStateOneFinger = TouchStates::Down;
    }

    if (touchStateOneFinger == TouchStates::RecentlyUp) return CoastPan();
    if (touchStateOneFinger == TouchStates::None) return;

    if (fingers.empty()) {
        avePanVel = panVels.Mean();
        touchStateOneFinger = TouchStates::RecentlyUp;
    } else if (fingers.size() == 1) {
        // Old minus new moves the rig against the finger, so the map appears to follow it. Without
        // an old position this frame only records one, which avoids a jump.
        if (oldTouchPositions[0]) Pan(*oldTouchPositions[0] - fingers[0]);
        oldTouchPositions[0] = fingers[0];
    } else {
        oldTouchPositions[0].reset();  // Either finger may be the one that stays.
    }
}

void PinchZoom::FollowTwoFingers(std::span<const Vec2> fingers) {
    // A third finger ends the pinch just as lifting one does.
    if (fingers.size() == 2) {
        const Vec2 midpoint = (fingers[0] + fingers[1]) / 2.0f;
        const float distance = glm::distance(fingers[0], fingers[1]);
        // The first frame of a pinch has no earlier distance to compare with, so it only clears
        // momentum and stores the positions below.
        if (std::exchange(touchStateTwoFingers, TouchStates::Down) == TouchStates::Down)
            Pinch(midpoint, distance);
        else
            Reset();
        oldTouchPositions = {fingers[0], fingers[1]};
        oldTouchVector = fingers[1] - fingers[0];
        oldTouchMidPos = midpoint;
        oldTouchDistance = distance;
    } else if (touchStateTwoFingers == TouchStates::Down) {
        aveZoomVel = zoomVels.Mean();
        touchStateTwoFingers = TouchStates::RecentlyUp;
    } else if (touchStateTwoFingers == TouchStates::RecentlyUp) {
        CoastZoom();
    }
}

void PinchZoom::Pinch(Vec2 midpoint, float distance) {
    Pan(oldTouchMidPos - midpoint);
    const float before = CurrentZoom();
    // Spreading the fingers from 100 to 200 pixels halves a zoom of 20 to 10, which the default
    // minimum raises to 12. The step recorded below is then -8, what the camera really did. A
    // distance of zero leaves the zoom alone.
    if (oldTouchDistance > 0 && distance > 0) ZoomWithinLimits(before * oldTouchDistance / distance);
    zoomVels.Add(CurrentZoom() - before);
}

void PinchZoom::Pan(Vec2 screenDelta) {
    const Vec3 before = myTrans->Position();
    // Scaling by zoom over screen height keeps the drag in proportion to the view: at zoom 10 and
    // a height of 1000, 50 pixels become 1 unit before panSpeed.
    myTrans->SetPosition(
        LimitPos(before + AlongPlane(screenDelta * (CurrentZoom() / Screen::Size().y * 2) * panSpeed)));
    // Measured after limiting, so pushing against an edge builds up no momentum.
    panVels.Add(myTrans->Position() - before);
}

void PinchZoom::CoastPan() {
    // At the default 0.85 a step of 1 falls below kSlowestPan on the 15th frame, which is still
    // applied before coasting ends.
    avePanVel *= panDecelRate;
    myTrans->SetPosition(LimitPos(myTrans->Position() + avePanVel));
    if (glm::length(avePanVel) >= kSlowestPan) return;
    ResetPan();
    touchStateOneFinger = TouchStates::None;
}

void PinchZoom::CoastZoom() {
    aveZoomVel *= zoomDecelRate;
    ZoomWithinLimits(CurrentZoom() + aveZoomVel);
    if (std::abs(aveZoomVel) >= kSlowestZoom) return;
    ResetZoom();
    touchStateTwoFingers = TouchStates::None;
}

void PinchZoom::Glide() {
    if (snapToDestination) {
        // The middle of the viewport is 0.5, 0.5. A destination at 0.7, 0.5 is off by 0.2, squared
        // 0.04, so at the default speed the rig moves 2 units to its right.
        const Vec2 offCentre = Vec2(childCamera->WorldToViewport(*snapToDestination)) - 0.5f;
        if (SquaredLength(offCentre) < snapToThreshold)
            snapToDestination.reset();
        else
            myTrans->SetPosition(myTrans->Position() + AlongPlane(offCentre) * snapToPanSpeed);
    }
    if (snapToZoom != 0) {
        SetCurrentZoom(MoveTowards(CurrentZoom(), snapToZoom, snapToZoomSpeed));
        // Pan and zoom finish separately; IsSnapping holds until both are cleared. The exact
        // comparison relies on MoveTowards landing on the target itself.
        if (CurrentZoom() == snapToZoom) snapToZoom = 0;
    }
}

void PinchZoom::StartSnappingTo(std::optional<Vec3> destination, float zoom) {
    snapToDestination = destination;
    snapToZoom = zoom;
    zoomBeforeSnapping = CurrentZoom();
}

void PinchZoom::RestorePreSnapZoom(std::optional<Vec3> destination) {
    snapToDestination = destination;
    // The saved zoom is used up, so a second restore in a row passes 0 and leaves the zoom alone.
    snapToZoom = std::exchange(zoomBeforeSnapping, 0);
}

// The touch states are untouched; a coasting one ends at its next step, as its speed is now zero.
void PinchZoom::Reset() {
    ResetPan();
    ResetZoom();
}

void PinchZoom::ResetPan() {
    oldTouchPositions = {};
    panVels = {};
    avePanVel = Vec3(0);
}

void PinchZoom::ResetZoom() {
    oldTouchPositions = {};
    zoomVels = {};
    aveZoomVel = 0;
}

float PinchZoom::CurrentZoom() const {
    return childCamera->orthographic ? childCamera->orthographicSize : childCamera->fieldOfView;
}

void PinchZoom::SetCurrentZoom(float zoom) {
    (childCamera->orthographic ? childCamera->orthographicSize : childCamera->fieldOfView) = zoom;
}

Vec3 PinchZoom::LimitPos(Vec3 position) const {
    return {glm::clamp(position.x, panLimits.left, panLimits.right), position.y,
            glm::clamp(position.z, panLimits.top, panLimits.bottom)};
}

// The axes are the rig's own, so a turned rig still pans along the screen.
Vec3 PinchZoom::AlongPlane(Vec2 offset) const {
    const Vec3 secondAxis = panPlane == PanPlanes::LocalXZRelative ? myTrans->Forward() : myTrans->Up();
    return myTrans->Right() * offset.x + secondAxis * offset.y;
}

// Blocks are counted, so several locks can overlap and input returns after the last one goes.
void PinchZoomLock::OnActivated() { PinchZoom::instance->BlockInput(); }

void PinchZoomLock::OnDeactivated() {
    if (PinchZoom::instance) PinchZoom::instance->UnblockInput();  // When the scene ends, the rig may have gone first.
}
