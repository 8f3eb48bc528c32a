#pragma once

#include "engine/scene/SceneObject.h"

/// Holds its object part of the way between two others.
class NB_ParentConstraint final : public Component {
public:
    bool isEnabled = true;
    float weight = 0;  ///< 0 is at `parent`, 1 at `targetParent`.
    Ref<SceneObject> targetParent;
    Ref<SceneObject> parent;  ///< The object's own, unless set.

    static void Describe(Fields<NB_ParentConstraint>& fields);
    void Tick() override { UpdateConstraint(); }
    void UpdateConstraint();
};
