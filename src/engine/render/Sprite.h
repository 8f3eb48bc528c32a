#pragma once

#include "engine/render/Texture.h"

class SceneObject;

/// A picture as the interface and the world show it. A field of type AssetRef<Sprite> is written as the path of a
/// PNG, or as a map, in place or in a YAML file of that path:
///
///     {image: UI/Button, border: [24, 30, 24, 24]}
///     {icon: Beans/CHAR_grindle, turn: [8, 20]}       drawn from models; see docs/models.md
///
/// A YAML file beside a PNG of the same name need not name its image.
class Sprite final : public Asset {
public:
    AssetRef<Texture> texture;
    Vec4 border{0};           ///< Left, bottom, right and top, in units: the edges that slicing does not stretch.
    float pixelsPerUnit = 1;  ///< 2 for art that is drawn at twice the size at which it is laid out.

    /// Throws a DataError when there is no such sprite.
    static AssetRef<Sprite> Load(std::string_view path);

    /// In units.
    Vec2 Size() const { return Vec2(texture->Size()) / pixelsPerUnit; }

    void ReadData(const Data& data) override;
};

void Read(const Data& data, AssetRef<Sprite>& sprite, SceneObject*);
