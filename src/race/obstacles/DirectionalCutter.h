#pragma once

#include "engine/scene/SceneObject.h"

/// Beside a blade's body: it cuts only with its edges, and elsewhere just knocks beans over.
class DirectionalCutter final : public Component {
public:
    std::vector<Vec3> directionsToCut;  ///< In the blade's space. None means all.
    Ref<SceneObject> cutterCenter;
    float dotToCut = 0.71f;  ///< How near to one of those directions a contact must be.
    bool forceNormal = false;
    Vec3 forcedNormal{0};

    static void Describe(Fields<DirectionalCutter>& fields);

    bool IsCutValid(Vec3 contactPoint) const;
    /// The normal of the plane of a cut.
    Vec3 GetCutNormal(Vec3 collisionNormal) const;
};
