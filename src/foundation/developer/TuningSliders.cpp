#include "foundation/developer/TuningSliders.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Text.h"
#include "engine/resources/Fields.h"
#include "foundation/ManagersMaster.h"
#include "race/input/InputManager.h"
#include "race/racers/Player.h"

REGISTER_TYPE(MaxDragDistance);
REGISTER_TYPE(ForceForwardRotationRate);
REGISTER_TYPE(AnimSpeedSlider);
REGISTER_TYPE(ArtRotationRateSlider);

void TuningSlider::Describe(Fields<TuningSlider>& fields) { FIELDS(slider, valueText); }

void TuningSlider::OnFirstFrame() {
    slider->SetValue(CurrentValue());
    ShowValue();
    changes_ = slider->onValueChanged.Subscribe([this] {
        Apply(slider->Value());
        ShowValue();
    });
}

void TuningSlider::ShowValue() const {
    if (valueText) valueText->text = fmt::to_string(CurrentValue());
}

float MaxDragDistance::CurrentValue() const { return ManagersMaster::InputManager()->maxMovementDistancePercent; }

void MaxDragDistance::OnSliderChanged(float value) {
    ManagersMaster::InputManager()->maxMovementDistancePercent = value;
}

float ForceForwardRotationRate::CurrentValue() const {
    return ManagersMaster::Player->lockedForwardsMaxHorizontalMovement;
}

void ForceForwardRotationRate::OnValueChanged(float value) {
    ManagersMaster::Player->lockedForwardsMaxHorizontalMovement = value;
}

void AnimSpeedSlider::OnSliderChanged(float value) {
    animSpeed = value;
    for (const Ref<Character> bean : Character::activeCharacters) bean->animator->speed = value;
}

float ArtRotationRateSlider::CurrentValue() const { return ManagersMaster::Player->maxArtRotationSpeed; }

void ArtRotationRateSlider::OnValueChanged(float value) { ManagersMaster::Player->maxArtRotationSpeed = value; }
