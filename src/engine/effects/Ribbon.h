#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

/// A strip along some points in the world, turned toward the camera.
class Ribbon : public Renderer {
public:
    float width = 0.1f;       ///< Metres.
    AssetRef<Sprite> sprite;  ///< Stretched along it, its left at the first point.
    float additive = 0;       ///< 0..1.

    static void Describe(Fields<Ribbon>& fields);

    void Submit(DrawList& list) final;

protected:
    virtual std::vector<Vec3> Points() const = 0;
};
