#pragma once

#include "engine/render/model/Shell.h"

namespace Modelling {

/// Keeps what lies at least `distance` along `toward`, and shuts each opening with a lid in the colour of its rim.
/// With a filling, the lid of the largest opening shows that instead.
void Cut(Shell& shell, Vec3 toward, float distance, const std::optional<Model::Filling>& filling = {});

}  // namespace Modelling
