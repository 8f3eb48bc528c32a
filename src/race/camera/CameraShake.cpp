/*
 * Plays one camera shake at a time as an offset on the camera's local position. Starting one
 * stores the effect and its end in real time, and replaces any that is running; LateTick then
 * works out the offset from the time left, and resets everything when that runs out.
 */
#include "race/camera/CameraShake.h"

#include "engine/resources/Fields.h"
#include "foundation/ManagersMaster.h"
#include "race/racers/Player.h"

REGISTER_TYPE(CameraShakeEffect);
REGISTER_TYPE(CameraShake);

void CameraShakeEffect::Describe(Fields<CameraShakeEffect>& fields) {
    FIELDS(duration, shakeAmountHorizontal, speedHorizontal, shakeAmountVertical, speedVertical, shakeRadius);
}

void CameraShake::Describe(Fields<CameraShake>& fields) { FIELDS(cameraTransform, hapticFeedbackEnabled, shakeStats); }

void CameraShake::OnActivated() {
    instance = this;
    Reset();
}

void CameraShake::Reset() {
    currentShake = nullptr;
    shakeEndTime = 0;
    shakeOffset = Vec3(0);
    cameraTransform->SetLocalPosition(shakeOffset);
}

void CameraShake::StartCameraShake(const AssetRef<CameraShakeEffect>& effect) {
    if (!effect) return;
    currentShake = effect;
    shakeEndTime = Time::RealNow() + effect->duration;
}

void CameraShake::StartCameraShakeAtPosition(const AssetRef<CameraShakeEffect>& effect, Vec3 point) {
    if (!effect || !ManagersMaster::Player) return;
    // Falls with the square of the distance: with a radius of 10, a player 5 away feels 0.75 of
    // it, and one at 10 or beyond nothing.
    const float strength =
        1 - SquaredLength(point - ManagersMaster::Player->position) / (effect->shakeRadius * effect->shakeRadius);
    // Written this way round, it also turns away the NaN that a zero radius gives at zero
    // distance.
    if (!(strength > 0)) return;

    // Scales a copy, since the effect passed in may be shared. The copy's radius can be 0 because
    // playing it never reads one.
    StartCameraShake(std::make_shared<CameraShakeEffect>(
        effect->duration, effect->shakeAmountHorizontal * strength, effect->speedHorizontal,
        effect->shakeAmountVertical * strength, effect->speedVertical, 0));
}

void CameraShake::LateTick() {
    if (!currentShake) return;
    const float remaining = shakeEndTime - Time::RealNow();
    // Ends a shake of zero duration too, before the division below.
    if (remaining <= 0) return Reset();

    const CameraShakeEffect& shake = *currentShake;
    // Time left drives both the fade and the sines, so the swing shrinks steadily and closes at
    // the centre: halfway through, it reaches at most half its amount.
    shakeOffset = remaining / shake.duration *
                  Vec3(std::sin(remaining * shake.speedHorizontal) * shake.shakeAmountHorizontal,
                       std::sin(remaining * shake.speedVertical) * shake.shakeAmountVertical, 0);
    cameraTransform->SetLocalPosition(shakeOffset);
}
