#pragma once

#include "engine/render/View.h"

/// Fills the bound framebuffer's viewport with a gradient.
void DrawBackdrop(const SkyColors& colors);
