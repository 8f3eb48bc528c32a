#include "foundation/NBUtils.h"

#include "engine/input/Input.h"
#include "foundation/PerformBehavioursWithStackTrace.h"

namespace {

Vec3 lastTouchPos{0};

}  // namespace

std::string NBUtils::Transforms::GetFullName(const SceneObject& object) { return object.Path(); }

void NBUtils::Transforms::ParentAndResetTransform(SceneObject& child, SceneObject* parent) {
    child.SetParent(parent, SceneObject::Keep::LocalPose);
    child.SetLocalRotation(kNoRotation);
    child.SetLocalPosition(Vec3(0));
    child.SetLocalScale(Vec3(1));
}

void NBUtils::Transforms::RemoveAllChildren(SceneObject& parent) {
    for (SceneObject* child : parent.Children()) PerformBehavioursWithStackTrace::Destroy(child);
}

void NBUtils::Transforms::SetLayerRecursively(SceneObject& parent, int layer) {
    parent.ForEachInTree([layer](SceneObject& object) { object.SetLayer(layer); });
}

int NBUtils::Input::GetTouchCount() { return ::Input::Touches().size(); }

bool NBUtils::Input::JustTouchedDown() { return IsTouching() && ::Input::Touches()[0].phase == Touch::Phase::Began; }

bool NBUtils::Input::GetTouchPosition(Vec3& position) {
    if (IsTouching()) lastTouchPos = Vec3(::Input::Touches()[0].position, 0);
    position = lastTouchPos;
    return IsTouching();
}
