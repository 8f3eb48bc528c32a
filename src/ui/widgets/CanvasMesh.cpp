/*
 * Hands material and mesh to the renderer on every tick, so changed fields show by themselves;
 * without a mesh, nothing is touched.
 */
#include "ui/widgets/CanvasMesh.h"

#include "engine/resources/Fields.h"

REGISTER_TYPE(CanvasMesh);

void CanvasMesh::Describe(Fields<CanvasMesh>& fields) { FIELDS(canvasRenderer, material, CustomMesh); }

void CanvasMesh::RefreshMesh() {
    if (!CustomMesh) return;
    canvasRenderer->material = material;
    canvasRenderer->mesh = CustomMesh;
}

void CanvasMesh::OnDeactivated() {
    if (canvasRenderer) canvasRenderer->mesh = nullptr;
}
