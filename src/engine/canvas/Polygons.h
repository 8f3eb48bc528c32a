#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/render/Material.h"

/// Flat triangles for a canvas, in canvas units from the pivot.
class FlatMesh final : public Asset {
public:
    std::vector<Vec2> points;
    std::vector<Vec2> uvs;       ///< One for each point, or none.
    std::vector<Color> colors;   ///< One for each point, or none.
    std::vector<int> triangles;  ///< Three points to each.

    static void Describe(Fields<FlatMesh>& fields);
    void ReadData(const Data& data) override;
};

/// Draws a mesh with its material's texture and _Color.
class Polygons final : public Graphic {
public:
    AssetRef<FlatMesh> mesh;
    AssetRef<Material> material;

    static void Describe(Fields<Polygons>& fields);

    void Paint(const Brush& brush) const override;
};
