#pragma once

#include "engine/canvas/Polygons.h"

/// Shows a mesh of its own on the canvas for as long as it is live.
class CanvasMesh final : public Component {
public:
    Ref<Polygons> canvasRenderer;
    AssetRef<Material> material;
    AssetRef<FlatMesh> CustomMesh;

    static void Describe(Fields<CanvasMesh>& fields);

    void RefreshMesh();

    void Tick() override { RefreshMesh(); }
    void OnDeactivated() override;
};
