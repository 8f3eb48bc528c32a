#pragma once

#include "core/Color.h"
#include "engine/render/Texture.h"

/// Colours, numbers and vectors by name. These are the ones that models are drawn with:
///
///     _Color                      multiplies everything; an opacity below 1 makes it see-through
///     _Color1 .. _Color12         the colours of the palette slots that shapes name
///     _MainTex                    the offset of the material's texture
///     _Glow                       0..1, added to every shape's own
///     _LastFlashTime, _FlashTime  a white flash from that moment of Time::Now, for that many seconds
class MaterialValues {
public:
    static constexpr int kPaletteSlots = 12;

    bool IsEmpty() const { return values_.empty(); }
    /// True for every name above, and for any other that has been set.
    bool Has(std::string_view name) const;

    /// White when it is not set.
    Color GetColor(std::string_view name) const { return Color::From(GetVector(name, Vec4(1))); }
    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    Vec4 GetVector(std::string_view name, Vec4 otherwise = Vec4(0)) const;
    Vec2 GetTextureOffset(std::string_view name = "_MainTex") const { return GetVector(name); }

    void SetColor(std::string_view name, Color color) { SetVector(name, color.ToVec4()); }
    void SetFloat(std::string_view name, float value) { SetVector(name, {value, 0, 0, 0}); }
    void SetVector(std::string_view name, Vec4 value);
    void SetTextureOffset(std::string_view name, Vec2 offset) { SetVector(name, {offset, 0, 0}); }

    /// Reads one entry of a map: a colour if its key has "Color" in it, else a number or a list of up to four.
    void ReadEntry(const Data& entry);
    void ReadFrom(const Data& data, class SceneObject*);

    /// Counted from 1.
    static const std::string& SlotName(int slot);

private:
    std::vector<std::pair<std::string, Vec4>> values_;
};

/// Values shared by everything that is drawn with it: `{_Color1: coral, _Color2: white, texture: Course/Arrows}`.
class Material final : public Asset, public MaterialValues {
public:
    AssetRef<Texture> texture;  ///< Laid over the shapes that ask for it.

    AssetRef<Material> Copy() const { return std::make_shared<Material>(*this); }

    void ReadData(const Data& data) override;
};
