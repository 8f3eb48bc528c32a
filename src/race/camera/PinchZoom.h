#pragma once

#include "engine/scene/SceneObject.h"

#include <array>
#include <cfloat>

class Camera;

/// A camera rig for a map: one finger pans it and two zoom it, and both coast on after they lift.
/// Zoom is the camera's field of view, or its size if it is orthographic. Rates and speeds are per frame.
class PinchZoom final : public Component {
public:
    enum class PanPlanes { LocalXZRelative, LocalXYRelative };
    enum class TouchStates { None, Down, RecentlyUp };

    /// In the world: x from left to right, z from top to bottom.
    struct CameraLimits {
        float left = -FLT_MAX, right = FLT_MAX, top = -FLT_MAX, bottom = FLT_MAX;
    };

    static inline Ref<PinchZoom> instance;

    Ref<Camera> childCamera;
    PanPlanes panPlane = PanPlanes::LocalXZRelative;
    Vec2 panSpeed{1, 2};
    float panDecelRate = 0.85f;  ///< The share of its momentum that it keeps.
    float minZoom = 12;
    float maxZoom = 30;
    float zoomDecelRate = 0.85f;
    float snapToPanSpeed = 10;
    float snapToZoomSpeed = 1;
    float snapToThreshold = 0.001f;  ///< The squared distance in the viewport at which a glide has arrived.
    Ref<SceneObject> myTrans;        ///< What is panned; its own object when absent.

    static void Describe(Fields<PinchZoom>& fields);

    /// Fingers are ignored until each block has been undone.
    void BlockInput() { ++inputBlockers; }
    void UnblockInput() { inputBlockers = std::max(inputBlockers - 1, 0); }

    float CurrentZoom() const;
    void SetCurrentZoom(float zoom);
    /// Stops coasting.
    void Reset();

    void SetCameraLimits(const CameraLimits& limits, bool /*overrideLimits*/ = false) { panLimits = limits; }
    Vec3 LimitPos(Vec3 position) const;

    /// Glides until the destination is in the middle of the view. A zoom of 0 stays as it is.
    void StartSnappingTo(std::optional<Vec3> destination, float zoom);
    /// Glides back to the zoom from before the last glide.
    void RestorePreSnapZoom(std::optional<Vec3> destination);
    bool IsSnapping() const { return snapToDestination || snapToZoom != 0; }

    void OnCreated() override;
    void Tick() override;

private:
    /// The last few frames' steps, whose mean is the momentum of a gesture.
    template <class T> class RecentSteps {
    public:
        void Add(T step) { steps_[saved_++ % steps_.size()] = step; }
        T Mean() const {
            T sum{};
            for (const T& step : steps_) sum += step;
            return sum / static_cast<float>(std::clamp<size_t>(saved_, 1, steps_.size()));
        }

    private:
        std::array<T, 10> steps_{};
        size_t saved_ = 0;
    };

    void FollowOneFinger(std::span<const Vec2> fingers);
    void FollowTwoFingers(std::span<const Vec2> fingers);
    void Pinch(Vec2 midpoint, float distance);
    void Pan(Vec2 screenDelta);
    void CoastPan();
    void CoastZoom();
    void Glide();
    void ResetPan();
    void ResetZoom();
    void ZoomWithinLimits(float zoom) { SetCurrentZoom(std::clamp(zoom, minZoom, maxZoom)); }
    /// From the plane of panning to the world.
    Vec3 AlongPlane(Vec2 offset) const;

    CameraLimits panLimits;
    TouchStates touchStateOneFinger = TouchStates::None;
    TouchStates touchStateTwoFingers = TouchStates::None;
    std::array<std::optional<Vec2>, 2> oldTouchPositions;  ///< A lone finger is the first.
    Vec2 oldTouchVector{0};
    Vec2 oldTouchMidPos{0};
    float oldTouchDistance = 0;
    RecentSteps<Vec3> panVels;
    Vec3 avePanVel{0};
    RecentSteps<float> zoomVels;
    float aveZoomVel = 0;
    int inputBlockers = 0;
    std::optional<Vec3> snapToDestination;
    float snapToZoom = 0;
    float zoomBeforeSnapping = 0;
};

/// Keeps fingers from the rig while it is active.
class PinchZoomLock final : public Component {
public:
    void OnActivated() override;
    void OnDeactivated() override;
};
