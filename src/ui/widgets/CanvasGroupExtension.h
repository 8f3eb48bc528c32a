#pragma once

#include "engine/canvas/Canvas.h"

/// Switches and fades canvas groups as wholes: seen, touchable and interactable together. Fades run on game time.
namespace CanvasGroupExtension {

inline constexpr float FADE_DURATION = 0.25f;  ///< Seconds.

void SetCanvasGroupActive(CanvasGroup& group, bool active);
inline bool IsCanvasGroupActive(const CanvasGroup& group) { return group.alpha > 0; }

Routine FadeInCanvasGroup(Ref<CanvasGroup> group, float duration);
Routine FadeOutCanvasGroup(Ref<CanvasGroup> group, float duration);
/// Over FADE_DURATION, and then the callback, if there is one.
Routine FadeInCanvasGroup(Ref<CanvasGroup> group, std::function<void()> callback = {});
Routine FadeOutCanvasGroup(Ref<CanvasGroup> group, std::function<void()> callback = {});

}  // namespace CanvasGroupExtension
