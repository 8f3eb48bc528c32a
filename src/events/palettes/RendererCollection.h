#pragma once

#include "engine/render/Renderer.h"

/// The renderers of one model, each with a material of its own, so that a change touches this model alone.
class RendererCollection final : public Component {
public:
    std::vector<Ref<Renderer>> allRends;  ///< All on and below its object, unless they are listed.

    static void Describe(Fields<RendererCollection>& fields);

    void SetMaterialParameter_Colour(std::string_view param, Color colour);
    void SetMaterialParameter_Float(std::string_view param, float value);
    /// Later changes of a parameter then change `mat` itself.
    void SetMaterial(const AssetRef<Material>& mat);
    void OverrideMaterial(const AssetRef<Material>& referenceMat, const AssetRef<Material>& replacementMat);
    /// Undoes any change of material that was made from outside.
    void SetMaterialDefault();
    /// Looks for the renderers again, and leaves their materials be.
    void RefreshMaterialCache();
    void SetRenderersEnabled(bool enabled);

    void OnCreated() override;

private:
    void CacheMaterials();

    std::vector<AssetRef<Material>> sharedMats;  ///< One for each renderer.
};
