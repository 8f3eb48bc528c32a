#pragma once

#include "engine/render/View.h"

/// Fills the bound framebuffer's viewport with a gradient, or only where nothing has been drawn since its depth was
/// cleared.
void DrawBackdrop(const SkyColors& colors, bool behindModels);
