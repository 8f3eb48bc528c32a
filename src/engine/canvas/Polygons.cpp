/*
 * Loads flat triangle meshes and draws them as canvas graphics. Loading checks the indices, and
 * painting then builds a fresh vertex list with colour and texture scroll applied.
 */
#include "engine/canvas/Polygons.h"

#include "engine/render/Painter.h"
#include "engine/resources/Fields.h"

REGISTER_TYPE(FlatMesh);
REGISTER_TYPE(Polygons);

void FlatMesh::Describe(Fields<FlatMesh>& fields) { FIELDS(points, uvs, colors, triangles); }

void FlatMesh::ReadData(const Data& data) {
    Asset::ReadData(data);
    const auto isPoint = [&](int index) { return index >= 0 && index < std::ssize(points); };
    // Paint hands the indices on without checking them, so an incomplete triangle or an index
    // outside the points has to fail here.
    if (triangles.size() % 3 != 0 || !std::ranges::all_of(triangles, isPoint))
        data.Fail("every triangle needs three of the mesh's points");
}

void Polygons::Describe(Fields<Polygons>& fields) {
    fields.Inherit<Graphic>();
    FIELDS(mesh, material);
}

void Polygons::Paint(const Brush& brush) const {
    if (!mesh) return;
    const Color tint = brush.Faded(material ? color * material->GetColor("_Color") : color);
    const Vec2 scroll = material ? material->GetTextureOffset() : Vec2(0);

    std::vector<Painter::Vertex> vertices;
    // Points without a uv use the scroll alone, and points without a colour use the plain tint, so
    // both lists may be empty.
    for (size_t i = 0; i < mesh->points.size(); ++i)
        vertices.push_back({Vec3(mesh->points[i], 0), scroll + (i < mesh->uvs.size() ? mesh->uvs[i] : Vec2(0)),
                            i < mesh->colors.size() ? tint * mesh->colors[i] : tint});
    const std::vector<uint16_t> indices(mesh->triangles.begin(), mesh->triangles.end());
    brush.painter.DrawTriangles(material ? material->texture.get() : nullptr, vertices, indices);
}
