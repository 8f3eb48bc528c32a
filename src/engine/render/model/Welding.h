#pragma once

#include "engine/render/model/Rig.h"

namespace Modelling {

/// Turns faces into triangles that share their equal vertices.
Mesh Weld(const Shell& shell, const Rig& rig);

}  // namespace Modelling
