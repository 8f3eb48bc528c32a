#pragma once

#include "core/Rect.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

/// A flat, unlit picture in the world, centred on its object and read looking along the object's z.
/// Without a sprite it is a plain disc.
class SpriteRenderer : public Renderer {
public:
    AssetRef<Sprite> sprite;
    Vec2 size{1};  ///< Metres.
    /// The part of the sprite that shows, in fractions of it. The material's _MainTex moves it further.
    Vec2 tiling{1}, offset{0};
    bool facesCamera = false;
    float additive = 0;  ///< 0..1.

    static void Describe(Fields<SpriteRenderer>& fields);

    void Submit(DrawList& list) override;

protected:
    /// From the picture's plane.
    virtual Mat4 ToWorld(const class View& view) const;
};

/// The sprite's texture, or a white disc for no sprite.
Texture* TextureOrDisc(const AssetRef<Sprite>& sprite);
