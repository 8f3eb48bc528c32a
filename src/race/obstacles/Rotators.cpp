/*
 * Turns objects in three ways: in step with a shared angle, each at its own speed, or to a given
 * share of the way between two rotations. In the first, a `Rotator` joins the shared manager while
 * it is active, and the manager sets its rotation every tick.
 */
#include "race/obstacles/Rotators.h"

#include "core/Random.h"
#include "engine/canvas/Slider.h"
#include "engine/resources/Fields.h"
#include "foundation/ManagersMaster.h"

REGISTER_TYPE(RotatorManager);
REGISTER_TYPE(Rotator);
REGISTER_TYPE(RotatorUtility);
REGISTER_TYPE(RotateByPercent);

namespace {

/// None in a preview, or while the scene is being taken down.
RotatorManager* SharedRotator() { return ManagersMaster::instance ? ManagersMaster::RotatorManager().Get() : nullptr; }

}  // namespace

void RotatorManager::Describe(Fields<RotatorManager>& fields) { FIELDS(speed); }

void RotatorManager::AddRotator(SceneObject& rotator, float offset) {
    rotators.push_back(rotator);
    offsets.push_back(offset);
}

void RotatorManager::RemoveRotator(SceneObject& rotator) {
    const auto found = std::ranges::find(rotators, Ref<SceneObject>(rotator));
    if (found == rotators.end()) return;
    // `rotators` and `offsets` are matched by index, so both lose the same entry. The offset goes
    // first, because `found` gives the index only until its own vector is changed.
    offsets.erase(offsets.begin() + (found - rotators.begin()));
    rotators.erase(found);
}

void RotatorManager::Tick() {
    // Wrapping at 360 keeps the angle small, so that it does not lose float precision over a long
    // run.
    rotation.y = Repeat(rotation.y + Time::Delta() * speed, 360);
    for (size_t i = 0; i < rotators.size(); ++i) rotators[i]->SetEuler(rotation + kUp * offsets[i]);
}

void Rotator::Describe(Fields<Rotator>& fields) { FIELDS(xPosOffset, zPosOffset); }

void Rotator::OnActivated() {
    // The offset is taken once, on activation: at x = 3 with an `xPosOffset` of 10 and no z share,
    // the object runs 30 degrees ahead.
    const Vec3 place = Owner().Position();
    if (RotatorManager* manager = SharedRotator())
        manager->AddRotator(Owner(), place.x * xPosOffset + place.z * zPosOffset);
}

void Rotator::OnDeactivated() {
    if (RotatorManager* manager = SharedRotator()) manager->RemoveRotator(Owner());
}

void RotatorUtility::Describe(Fields<RotatorUtility>& fields) { FIELDS(speed, vector, randomOffset, space); }

void RotatorUtility::OnFirstFrame() {
    if (randomOffset) Rotate(vector * static_cast<float>(Random.Range(0, 360)), Space::Self);
}

void RotatorUtility::Tick() { Rotate(vector * speed * Time::Delta(), space); }

// The order of the product picks the axes: a turn on the right is about the object's own axes, one
// on the left about the world's. Normalizing stops rounding errors from building up over many
// ticks.
void RotatorUtility::Rotate(Vec3 degrees, Space within) {
    if (within == Space::Self)
        Owner().SetLocalRotation(glm::normalize(Owner().LocalRotation() * FromEuler(degrees)));
    else
        Owner().SetRotation(glm::normalize(FromEuler(degrees) * Owner().Rotation()));
}

void RotateByPercent::Describe(Fields<RotateByPercent>& fields) {
    FIELDS(startEuler, endEuler, trans);
    using BySlider = void (RotateByPercent::*)(Ref<Slider>);
    // `UpdateRotation` is overloaded, so the cast is needed to choose the one that takes a slider.
    fields.AddMethod<static_cast<BySlider>(&RotateByPercent::UpdateRotation)>("UpdateRotation");
}

void RotateByPercent::UpdateRotation(float percent) {
    if (!trans) trans = Owner();
    // Blends the angles as plain numbers, not by the shortest turn: from 0 to 270, a half gives
    // 135.
    trans->SetEuler(Lerp(startEuler, endEuler, percent));
}

void RotateByPercent::UpdateRotation(Ref<Slider> slider) { UpdateRotation(slider->Value()); }
