/*
 * Changes materials and their parameters across a model's renderers. It keeps the renderers and a
 * parallel list of their materials; parameter changes go through that list, so it is rebuilt
 * whenever this class assigns materials.
 */
#include "events/palettes/RendererCollection.h"

#include "engine/resources/Fields.h"

REGISTER_TYPE(RendererCollection);

void RendererCollection::Describe(Fields<RendererCollection>& fields) {
    FIELDS(allRends);
    METHODS(SetMaterial, SetMaterialDefault, RefreshMaterialCache, SetRenderersEnabled);
}

void RendererCollection::OnCreated() {
    if (allRends.empty()) RefreshMaterialCache();
    // Must come before CacheMaterials, or the list would hold the materials from before this step.
    for (const Ref<Renderer> renderer : allRends) renderer->OwnMaterial();
    CacheMaterials();
}

void RendererCollection::SetMaterialParameter_Colour(std::string_view param, Color colour) {
    // Materials without the parameter are skipped, so one call can serve a mixed model.
    for (const AssetRef<Material>& material : sharedMats)
        if (material && material->Has(param)) material->SetColor(param, colour);
}

void RendererCollection::SetMaterialParameter_Float(std::string_view param, float value) {
    for (const AssetRef<Material>& material : sharedMats)
        if (material && material->Has(param)) material->SetFloat(param, value);
}

void RendererCollection::SetMaterial(const AssetRef<Material>& mat) {
    for (const Ref<Renderer> renderer : allRends) renderer->material = mat;
    CacheMaterials();
}

void RendererCollection::OverrideMaterial(const AssetRef<Material>& referenceMat,
                                          const AssetRef<Material>& replacementMat) {
    for (const Ref<Renderer> renderer : allRends)
        if (renderer->material == referenceMat) renderer->material = replacementMat;
    CacheMaterials();
}

void RendererCollection::SetMaterialDefault() {
    // Pairs renderers and materials by position. RefreshMaterialCache replaces only the renderers,
    // so the lengths can differ: with 5 renderers and 3 cached materials, only the first 3 are
    // restored.
    for (size_t i = 0; i < std::min(allRends.size(), sharedMats.size()); ++i) allRends[i]->material = sharedMats[i];
}

void RendererCollection::RefreshMaterialCache() { allRends = Owner().FindAllInChildren<Renderer>(); }

void RendererCollection::SetRenderersEnabled(bool enabled) {
    for (const Ref<Renderer> renderer : allRends) renderer->SetEnabled(enabled);
}

// Entry i must remain the material of renderer i, since SetMaterialDefault depends on it.
void RendererCollection::CacheMaterials() {
    sharedMats.clear();
    for (const Ref<Renderer> renderer : allRends) sharedMats.push_back(renderer->material);
}
