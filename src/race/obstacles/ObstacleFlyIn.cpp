/*
 * Slides an obstacle from its starting place to its target as a bean comes near. A routine picks
 * the closest bean once a second, while Tick measures that bean's distance every frame and maps it
 * through a curve.
 */
#include "race/obstacles/ObstacleFlyIn.h"

#include "engine/physics/Collider.h"
#include "engine/resources/Fields.h"
#include "foundation/SavedAnimCurve.h"
#include "race/bean/Character.h"

REGISTER_TYPE(ObstacleFlyIn);
REGISTER_TYPE(ObstacleFlyInMulti);

namespace {

constexpr float kSearchInterval = 1;

}  // namespace

void ObstacleFlyIn::Describe(Fields<ObstacleFlyIn>& fields) { FIELDS(target, innerRadius, outerRadius, flyinCurve); }

void ObstacleFlyIn::Init(Ref<SceneObject> newTarget, float newInnerRadius, float newOuterRadius,
                         AssetRef<SavedAnimCurve> newFlyinCurve) {
    target = newTarget;
    innerRadius = newInnerRadius;
    outerRadius = newOuterRadius;
    flyinCurve = std::move(newFlyinCurve);
}

Routine ObstacleFlyIn::CalculateClosestPlayer() {
    for (;; co_await Seconds(kSearchInterval)) {
        const std::vector<Ref<Character>>& beans = Character::activeCharacters;
        // With no beans there is no minimum to take, so the last choice stays.
        if (!beans.empty())
            closestChar = std::ranges::min(beans, {}, [this](Ref<Character> bean) { return DistanceTo(*bean); });
    }
}

void ObstacleFlyIn::OnActivated() {
    // Must be read before Tick moves the object, as every position is blended from it.
    startPosition = Owner().Position();
    calcPlayerRoutine = StartRoutine(CalculateClosestPlayer());
}

void ObstacleFlyIn::OnDeactivated() {
    calcPlayerRoutine.Stop();
    Owner().SetPosition(startPosition);  // Or its stage's next round would take its place for its start.
}

void ObstacleFlyIn::Tick() {
    if (!closestChar || !flyinCurve) return;
    const float beyond = DistanceTo(*closestChar) - innerRadius;
    // With an innerRadius of 5 and an outerRadius of 10, a bean 25 away is 20 beyond, giving 0.5;
    // at 15 or nearer it is 1.
    const float closeness = beyond <= outerRadius ? 1 : outerRadius / beyond;
    const float flown = flyinCurve->Evaluate(std::min(closeness, flyinCurve->curve.EndTime()));
    Owner().SetPosition(Lerp(startPosition, target->Position(), flown));
}

// Measured from the target, not the moving obstacle, so its own flight cannot alter the result.
float ObstacleFlyIn::DistanceTo(const Character& bean) const {
    return glm::distance(bean.Owner().Position(), target->Position());
}

void ObstacleFlyInMulti::Describe(Fields<ObstacleFlyInMulti>& fields) {
    FIELDS(colliders, target, innerRadius, outerRadius, flyinCurve);
}
