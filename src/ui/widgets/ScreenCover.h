#pragma once

#include "core/Color.h"
#include "engine/scene/Component.h"

#include <array>
#include <optional>

class Animator;
class Graphic;
class Renderer;

enum class ScreenCoverIDs { Main, Length };

/// A sheet of colour over the whole screen. Durations are seconds, and the colour is black unless one is given.
class ScreenCover final : public Component {
public:
    static constexpr float defaultFadeTime = 0.5f;
    static inline std::array<Ref<ScreenCover>, static_cast<int>(ScreenCoverIDs::Length)> Instances;

    ScreenCoverIDs id = ScreenCoverIDs::Main;
    Ref<Animator> fadeAnim;       ///< With the states "FadeOff", "FadeOn" and "Flash", each a second long.
    Ref<Graphic> colorImage;      ///< Optional.
    Ref<Renderer> colorRenderer;  ///< Optional.

    static void Describe(Fields<ScreenCover>& fields);

    /// Reveals the screen.
    void FadeOff(float duration = defaultFadeTime, std::optional<Color> color = {});
    /// Covers it, and then calls back.
    void FadeOn(float duration = defaultFadeTime, std::optional<Color> color = {}, std::function<void()> callback = {});
    void Flash(float duration = defaultFadeTime, std::optional<Color> color = {}, int variant = 0);

    // For the ends of the clips.
    void CoverFadeOffComplete();
    void CoverFadeOnComplete();
    void hideComplete();

    void OnCreated() override;

private:
    void Play(const std::string& state, float duration, Color color);

    std::function<void()> callbackWhenFaded;
};

/// Lets bindings work a cover. Every method takes a duration in seconds.
class TriggerScreenCover final : public Component {
public:
    ScreenCoverIDs targetId = ScreenCoverIDs::Main;
    Color coverColor;

    static void Describe(Fields<TriggerScreenCover>& fields);

    void FadeOffBlack(float duration) { Target().FadeOff(duration, kBlack); }
    void FadeOffWhite(float duration) { Target().FadeOff(duration, kWhite); }
    void FadeOffColor(float duration) { Target().FadeOff(duration, coverColor); }
    void FadeOnBlack(float duration) { Target().FadeOn(duration, kBlack); }
    void FadeOnWhite(float duration) { Target().FadeOn(duration, kWhite); }
    void FadeOnColor(float duration) { Target().FadeOn(duration, coverColor); }
    void FadeFlashBlack(float duration) { Target().Flash(duration, kBlack); }
    void FadeFlashWhite(float duration) { Target().Flash(duration, kWhite); }
    void FadeFlashColor(float duration) { Target().Flash(duration, coverColor); }

private:
    ScreenCover& Target() const { return *ScreenCover::Instances.at(static_cast<int>(targetId)); }
};
