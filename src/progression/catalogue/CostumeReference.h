#pragma once

#include "engine/scene/SceneObject.h"

/// What a bean's model switches to wear one costume.
struct CostumeReference {
    std::string id;
    std::vector<Ref<SceneObject>> objectsToEnable;
    std::vector<Ref<SceneObject>> objectsToDisable;

    static void Describe(Fields<CostumeReference>& fields);
};
