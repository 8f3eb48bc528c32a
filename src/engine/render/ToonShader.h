#pragma once

#include "engine/render/gl/Shader.h"

/// The shaders that models are drawn with.
namespace ToonShader {

enum Option : unsigned {
    kSkinned = 1,
    kTextured = 2,
    kShadowed = 4,
    kSoftShadowed = 8,
    kHazy = 16,
    kShiny = 32,
    kFlat = 64,  ///< Lit in the vertices, for a mesh whose faces each have one normal and one paint, and no gloss.
};

/// Two tones with a coloured shade, a rim light, a gloss spot, shadows and haze.
Shader& Lit();
/// Depth alone, for the shadow map. Its only option is kSkinned.
Shader& DepthOnly();

}  // namespace ToonShader
