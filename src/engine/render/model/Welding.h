#pragma once

#include "engine/render/model/Rig.h"

/// Turns faces into triangles that share their equal vertices.
Mesh Weld(const Shell& shell, const Rig& rig);
