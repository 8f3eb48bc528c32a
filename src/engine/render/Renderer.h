#pragma once

#include "engine/render/Material.h"
#include "engine/scene/LiveList.h"

class DrawList;

/// Something that cameras see, while it is live and its object's layer is in their mask.
class Renderer : public Component {
public:
    /// Shared with whoever else names it; may be absent.
    AssetRef<Material> material;
    /// Values that hold for this renderer alone, over the material's.
    MaterialValues overrides;
    Color color;  ///< Multiplies everything; an opacity below 1 makes it see-through.
    /// Among things that are see-through, higher is drawn later; equals are drawn from the far to the near.
    int sortingOrder = 0;

    static void Describe(Fields<Renderer>& fields);
    static LiveList<Renderer>& All();

    /// Its material, which the first call replaces with a copy of its own.
    const AssetRef<Material>& OwnMaterial();
    /// From `overrides`, or else from the material.
    Vec4 Value(std::string_view name, Vec4 otherwise = Vec4(0)) const;

    /// Adds what there is to draw. It must not change the scene.
    virtual void Submit(DrawList& list) = 0;

    void OnActivated() override { All().Add(*this); }

private:
    // Overrides under the names by which clips drive them.
    template <int Slot> Color SlotColor() const { return Color::From(Value(Material::SlotName(Slot), Vec4(1))); }
    template <int Slot> void SetSlotColor(Color value) { overrides.SetColor(Material::SlotName(Slot), value); }
    float Glow() const { return Value("_Glow").x; }
    void SetGlow(float glow) { overrides.SetFloat("_Glow", glow); }
    Vec2 TextureOffset() const { return Value("_MainTex"); }
    void SetTextureOffset(Vec2 offset) { overrides.SetTextureOffset("_MainTex", offset); }

    std::weak_ptr<Material> ownMaterial_;
};

/// Makes the see-through renderers on its object and below it sort as one thing, with their own orders holding within.
class SortingGroup final : public Component {
public:
    int sortingLayer = 0;  ///< Counts before the order.
    int sortingOrder = 0;

    static void Describe(Fields<SortingGroup>& fields);
};
