#pragma once

#include "engine/canvas/PointerHandler.h"

/// Lets a finger drag and fling its content, which springs back from beyond its ends. It runs on real time.
class ScrollView final : public PointerHandler {
public:
    enum class Direction { Horizontal, Vertical };

    Direction direction = Direction::Vertical;
    Ref<Area> content;   ///< A child of the viewport.
    Ref<Area> viewport;  ///< The view's own area when absent.
    Vec2 velocity{0};    ///< Of the content, in canvas units a second.

    static void Describe(Fields<ScrollView>& fields);

    Area& Viewport() const { return viewport ? *viewport : GetArea(); }
    /// 0 shows the content's left or bottom end, and 1 its right or top end.
    float NormalizedPosition() const;
    /// Jumps there and stops. Whatever has just been added to the content counts.
    void SetNormalizedPosition(float position);

    void Tick() override;
    void OnDeactivated() override { velocity = Vec2(0); }
    void OnPointerDown(const Pointer&) override { velocity = Vec2(0); }
    bool WantsDrag(const Pointer& pointer) const override;
    void OnBeginDrag(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer&) override { grabOffset_.reset(); }

private:
    /// The content's offsets at which its far and its near end meet the viewport's.
    struct Range {
        float low, high;
        float Clamp(float offset) const { return std::clamp(offset, low, high); }
    };

    int Axis() const { return direction == Direction::Horizontal ? 0 : 1; }
    float Offset() const { return content->At()[Axis()]; }
    void SetOffset(float offset);
    Range Limits() const;
    float Along(const Pointer& pointer) const { return Viewport().ScreenToLocal(pointer.position)[Axis()]; }

    std::optional<float> grabOffset_;  ///< From the finger to the content's offset, while dragging.
};
