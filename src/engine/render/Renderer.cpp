#include "engine/render/Renderer.h"

#include "engine/resources/Fields.h"

REGISTER_TYPE(Renderer);
REGISTER_TYPE(SortingGroup);

void Renderer::Describe(Fields<Renderer>& fields) {
    fields.Priority(kEnginePriority);
    FIELDS(material, overrides, color, sortingOrder);
}

LiveList<Renderer>& Renderer::All() {
    static LiveList<Renderer> all;
    return all;
}

const AssetRef<Material>& Renderer::OwnMaterial() {
    if (!material || material != ownMaterial_.lock())
        ownMaterial_ = material = material ? material->Copy() : std::make_shared<Material>();
    return material;
}

Vec4 Renderer::Value(std::string_view name, Vec4 otherwise) const {
    return overrides.GetVector(name, material ? material->GetVector(name, otherwise) : otherwise);
}

void SortingGroup::Describe(Fields<SortingGroup>& fields) { FIELDS(sortingLayer, sortingOrder); }
