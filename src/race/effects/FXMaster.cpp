#include "race/effects/FXMaster.h"

SceneObject* FXMaster::EmitFX(FXTypes, Vec3, std::span<const Color>, Ref<SceneObject>, std::optional<Quat>) {
    return nullptr;  // TODO
}
