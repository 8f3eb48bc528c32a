#pragma once

#include "core/Math.h"
#include "events/palettes/EnvironmentColorPaletteScriptable.h"

#include <span>

/// A burst of pieces, in those colours of the current palette.
void ScatterDebris(Vec3 position, std::span<const MaterialIndex> entries);
