#pragma once

#include "core/Event.h"
#include "engine/scene/Component.h"

class Slider;
class Text;

/// A slider of the developer panel. It starts at the value that it tunes.
class TuningSlider : public Component {
public:
    Ref<Slider> slider;
    Ref<Text> valueText;  ///< Optional.

    static void Describe(Fields<TuningSlider>& fields);

    void OnFirstFrame() override;

private:
    virtual float CurrentValue() const = 0;
    /// Passes the slider's new value to the handler that tunes it.
    virtual void Apply(float value) = 0;
    void ShowValue() const;

    Subscription changes_;
};

/// The drag that gives full lock, as a share of the screen's width.
class MaxDragDistance final : public TuningSlider {
public:
    static inline Ref<MaxDragDistance> instance;

    void OnSliderChanged(float value);
    void OnCreated() override { instance = this; }

private:
    float CurrentValue() const override;
    void Apply(float value) override { OnSliderChanged(value); }
};

/// How far the player can turn from straight ahead.
class ForceForwardRotationRate final : public TuningSlider {
public:
    void OnValueChanged(float value);

private:
    float CurrentValue() const override;
    void Apply(float value) override { OnValueChanged(value); }
};

/// How fast the racing beans' clips play.
class AnimSpeedSlider final : public TuningSlider {
public:
    static inline float animSpeed = 1;

    void OnSliderChanged(float value);

private:
    float CurrentValue() const override { return animSpeed; }
    void Apply(float value) override { OnSliderChanged(value); }
};

/// How fast the player's model turns.
class ArtRotationRateSlider final : public TuningSlider {
public:
    static inline Ref<ArtRotationRateSlider> instance;

    void OnValueChanged(float value);
    void OnCreated() override { instance = this; }

private:
    float CurrentValue() const override;
    void Apply(float value) override { OnValueChanged(value); }
};
