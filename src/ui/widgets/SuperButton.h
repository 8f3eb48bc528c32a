#pragma once

#include "core/Curve.h"
#include "engine/canvas/Button.h"

class CanvasGroup;

/// The game's button: it plays a short press before it acts, and meanwhile no other such button answers.
/// That lock runs on game time, so a screen that stops the clock needs plain buttons.
class SuperButton final : public Button {
public:
    enum class AnimationTypes { None, Scale, MoveUpDown, MoveLeftRight };
    enum class DisableTypes { None, CanvasGroupAlpha, HierarchySwap };

    static constexpr Vec2 vec2Up{0, 1};
    static constexpr Vec2 vec2Right{1, 0};
    static inline float cooldownEndTime = 0;  ///< Game time.

    Time::Clock updateMethod = Time::Clock::Game;  ///< The clock of the press.
    Ref<Area> transformToAnimate;
    AnimationTypes animationType = AnimationTypes::Scale;
    Curve animCurveScale{{{0, 1, 1, 1}, {0.1f, 1.2f}, {1, 1, -0.5f, -0.5f}}};
    Curve animCurveMove{{{0, 0, 1, 1}, {0.1f, 1}, {1, 0, -0.5f, -0.5f}}};
    float animDuration = 0.2f;  ///< Seconds.
    float moveDistance = 10;    ///< Canvas units.
    Ref<CanvasGroup> highlightCanvasGroup;
    Curve animCurveHighlight{{{0, 1}, {0.5f, 0, -0.5f, 0}, {1, 0}}};

    // How it looks while it is not interactable.
    DisableTypes disableType = DisableTypes::CanvasGroupAlpha;
    Ref<CanvasGroup> disableCanvasGroup;
    float disableCanvasGroupAlpha = 0.5f;
    std::vector<Ref<SceneObject>> enableWhenInteractable;
    std::vector<Ref<SceneObject>> enableWhenNotInteractable;

    std::string audioOnAnimStart = "UI_In";  ///< For whoever plays its sound; the button does not.
    Bindings onAnimStart;                    ///< When a press is accepted.
    Bindings onAnimFinish;                   ///< The button's action. `onClick` is never fired.
    bool lockOtherButtonsDuringAnim = true;
    float lockCooldownAfterAnim = 0.3f;  ///< Seconds.

    static void Describe(Fields<SuperButton>& fields);
    /// Whether every such button is ignoring presses.
    static bool IsLocked() { return Time::Now() < cooldownEndTime; }

    /// Presses it as a finger does.
    void OnClick();
    void OnAnimComplete();
    /// Drops a press in flight, which then never acts, and puts the button back at rest.
    void CancelPress();
    /// Sets `interactable`, and looks the part.
    void SetInteractable(bool value);
    void RefreshInteractable(bool value);

    bool Calls(std::string_view method) const override;
    void OnPointerClick(const Pointer&) override { OnClick(); }
    void OnActivated() override { RefreshInteractable(interactable); }
    void OnDeactivated() override;

private:
    Routine PlayPress();
    void ShowPress(float progress);

    float animSpeed = 0;
    std::optional<Vec3> origScale;
    std::optional<Vec2> origAnchoredPos;
    RoutineHandle animRoutine;
};
