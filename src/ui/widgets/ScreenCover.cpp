/*
 * Tints a full-screen sheet and plays an animator state on it. Each cover enters itself in
 * `Instances` under its id, where TriggerScreenCover looks it up. A fade switches the sheet on,
 * and the completion methods, called from the clips, switch it off or run the waiting callback.
 */
#include "ui/widgets/ScreenCover.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/Graphic.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Fields.h"

namespace {

constexpr float kShortestFade = 1e-3f;  // Seconds.

}  // namespace

REGISTER_TYPE(ScreenCover);
REGISTER_TYPE(TriggerScreenCover);

void ScreenCover::Describe(Fields<ScreenCover>& fields) {
    FIELDS(id, fadeAnim, colorImage, colorRenderer);
    METHODS(CoverFadeOffComplete, CoverFadeOnComplete, hideComplete);
}

void ScreenCover::OnCreated() {
    Ref<ScreenCover>& slot = Instances.at(static_cast<int>(id));
    // Each id has one slot, so a second cover cannot take over from one that still holds it.
    if (slot) throw std::runtime_error("ScreenCover singleton already created!");
    slot = this;
    hideComplete();
}

void ScreenCover::FadeOff(float duration, std::optional<Color> color) {
    Play("FadeOff", duration, color.value_or(kBlack));
}

void ScreenCover::FadeOn(float duration, std::optional<Color> color, std::function<void()> callback) {
    // Replaces a callback still waiting from an earlier FadeOn, which then never runs.
    callbackWhenFaded = std::move(callback);
    Play("FadeOn", duration, color.value_or(kBlack));
}

void ScreenCover::Flash(float duration, std::optional<Color> color, int) {
    Play("Flash", duration, color.value_or(kBlack));
}

void ScreenCover::Play(const std::string& state, float duration, Color color) {
    if (colorImage) {
        colorImage->SetEnabled(true);
        colorImage->color = color;
    }
    if (colorRenderer) {
        colorRenderer->SetEnabled(true);
        colorRenderer->overrides.SetColor("_Color", color);
    }
    fadeAnim->Play(state);
    // The states last a second, so a duration of 0.5 plays at speed 2. The floor keeps a duration
    // of 0 from dividing by zero.
    fadeAnim->speed = 1 / std::max(duration, kShortestFade);
}

void ScreenCover::CoverFadeOffComplete() {
    if (colorImage) colorImage->SetEnabled(false);
}

void ScreenCover::CoverFadeOnComplete() {
    // Emptied before the call, so that the callback can start another FadeOn and leave its own
    // callback waiting.
    if (const auto callback = std::exchange(callbackWhenFaded, nullptr)) callback();
}

void ScreenCover::hideComplete() {
    CoverFadeOffComplete();
    if (colorRenderer) colorRenderer->SetEnabled(false);
}

void TriggerScreenCover::Describe(Fields<TriggerScreenCover>& fields) {
    FIELDS(targetId, coverColor);
    METHODS(FadeOffBlack, FadeOffWhite, FadeOffColor, FadeOnBlack, FadeOnWhite, FadeOnColor, FadeFlashBlack,
            FadeFlashWhite, FadeFlashColor);
}
