#pragma once

#include "engine/render/model/Shell.h"

namespace Modelling {

/// Makes a shape's surface, which strays no further than some metres from the true one.
using Solid = std::function<Shell(float tolerance)>;

/// The shape that one key of a map names; null when it names none.
Solid ReadSolid(const Data& data);
inline constexpr std::string_view kSolidKeys =
    "box sphere capsule cylinder cone torus lathe extrude tube bevel sides arc closed radius";

}  // namespace Modelling
