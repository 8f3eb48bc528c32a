#pragma once

#include "core/Color.h"
#include "engine/render/Bounds.h"

#include <vector>

class Component;
class Model;
class Renderer;

/// One model at one place in one picture.
struct ModelDraw {
    const Renderer* renderer;  ///< Whose material it is drawn with.
    Model* model;
    Mat4 toWorld;
    std::vector<Mat4> pose;  ///< Of a model with bones, in place of toWorld: for no bone, and then for each.
    Color tint;
    float flash = 0;
    bool castsShadow = false;
    float detail = 1;

    // Filled in by the list.
    Bounds bounds;
    float glow = 0;
    /// While it fades: what it fades as one piece with, its sorting group or else its renderer alone.
    const Component* whole = nullptr;
};
