/*
 * Fades move alpha a little each frame, then let SetCanvasGroupActive set the exact end state.
 */
#include "ui/widgets/CanvasGroupExtension.h"

namespace CanvasGroupExtension {
namespace {

// Touch and interaction keep their old settings until the fade ends. Fading out over 0.25 seconds,
// alpha is 0.6 after 0.1. A duration of 0 skips the loop and switches at once.
Routine Fade(Ref<CanvasGroup> group, bool in, float duration, std::function<void()> callback) {
    for (float timer = 0; timer < duration;) {
        timer += Time::Delta();
        group->alpha = Clamp01(in ? timer / duration : 1 - timer / duration);
        co_await NextFrame();
    }
    // Comes before the callback, so that the callback finds the group in its final state and may
    // change it.
    SetCanvasGroupActive(*group, in);
    if (callback) callback();
}

}  // namespace

void SetCanvasGroupActive(CanvasGroup& group, bool active) {
    group.alpha = active ? 1 : 0;
    group.blocksTouches = group.interactable = active;
}

Routine FadeInCanvasGroup(Ref<CanvasGroup> group, float duration) { return Fade(group, true, duration, {}); }
Routine FadeOutCanvasGroup(Ref<CanvasGroup> group, float duration) { return Fade(group, false, duration, {}); }

Routine FadeInCanvasGroup(Ref<CanvasGroup> group, std::function<void()> callback) {
    return Fade(group, true, FADE_DURATION, std::move(callback));
}

Routine FadeOutCanvasGroup(Ref<CanvasGroup> group, std::function<void()> callback) {
    return Fade(group, false, FADE_DURATION, std::move(callback));
}

}  // namespace CanvasGroupExtension
