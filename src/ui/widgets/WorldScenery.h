#pragma once

#include "engine/scene/SceneObject.h"

/// Lets a screen's template hold a set that stands in the world. The set leaves the canvas and its scale, with its
/// authored pose as its pose in the world, and is active for as long as this component is live.
class WorldScenery final : public Component {
public:
    Ref<SceneObject> scenery;  ///< Authored inactive.

    static void Describe(Fields<WorldScenery>& fields);

    void OnCreated() override { scenery->SetParent(nullptr, SceneObject::Keep::LocalPose); }
    void OnActivated() override { scenery->SetActive(true); }
    void OnDeactivated() override;
    void OnDestroyed() override;
};
