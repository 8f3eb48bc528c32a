/*
 * Registers both component types, describes their fields and resolves material values.
 */
#include "engine/render/Renderer.h"

#include "engine/resources/Fields.h"

REGISTER_TYPE(Renderer);
REGISTER_TYPE(SortingGroup);

void Renderer::Describe(Fields<Renderer>& fields) {
    fields.Priority(kEnginePriority);
    FIELDS(material, overrides, color, sortingOrder);
    // These write to the overrides, so driving them leaves a shared material alone.
    fields.Property<&Renderer::SlotColor<1>, &Renderer::SetSlotColor<1>>("color1");
    fields.Property<&Renderer::SlotColor<2>, &Renderer::SetSlotColor<2>>("color2");
    fields.Property<&Renderer::SlotColor<3>, &Renderer::SetSlotColor<3>>("color3");
    fields.Property<&Renderer::SlotColor<4>, &Renderer::SetSlotColor<4>>("color4");
    fields.Property<&Renderer::Glow, &Renderer::SetGlow>("glow");
    fields.Property<&Renderer::TextureOffset, &Renderer::SetTextureOffset>("textureOffset");
}

LiveList<Renderer>& Renderer::All() {
    static LiveList<Renderer> all;
    return all;
}

const AssetRef<Material>& Renderer::OwnMaterial() {
    // A material assigned since the last call is no longer the copy made then, so it is copied
    // afresh; with none, a blank one is made. Otherwise the same copy is returned.
    if (!material || material != ownMaterial_.lock())
        ownMaterial_ = material = material ? material->Copy() : std::make_shared<Material>();
    return material;
}

Vec4 Renderer::Value(std::string_view name, Vec4 otherwise) const {
    // The material's value, or the caller's, serves as the fallback for a missing override.
    return overrides.GetVector(name, material ? material->GetVector(name, otherwise) : otherwise);
}

void SortingGroup::Describe(Fields<SortingGroup>& fields) { FIELDS(sortingLayer, sortingOrder); }
