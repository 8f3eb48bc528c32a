/*
 * Draws a flat rectangle, textured with a sprite or with a shared soft disc. Submit() fixes the
 * matrix and rectangle for the current view, while its callback reads the colour, texture and
 * tiling from the renderer when it paints. The renderer therefore has to outlive the callback.
 */
#include "engine/effects/SpriteRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/Painter.h"
#include "engine/resources/Fields.h"

REGISTER_TYPE(SpriteRenderer);

namespace {

CoverageTexture* MakeDisc() {
    constexpr int kSize = 64;
    constexpr float kRadius = kSize / 2.0f, kSoftness = 2;
    std::vector<uint8_t> coverage;
    // Coverage fades over two pixels at the rim, measured from pixel centres: full up to 29.5 from
    // the middle, about half at 30.5 and none from 31.5, so the border stays empty.
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            coverage.push_back(255 * Clamp01((kRadius - 0.5f - glm::length(Vec2(x, y) + 0.5f - kRadius)) / kSoftness));
    // Static, so that the returned pointer stays valid, and exempt from destruction at exit.
    [[clang::no_destroy]] static CoverageTexture disc({kSize, kSize});
    disc.Write({0, 0}, {kSize, kSize}, coverage);
    return &disc;
}

}  // namespace

Texture* TextureOrDisc(const AssetRef<Sprite>& sprite) {
    // The disc is made on the first call, and later calls share it.
    static CoverageTexture* const disc = MakeDisc();
    return sprite ? sprite->texture.get() : disc;
}

void SpriteRenderer::Describe(Fields<SpriteRenderer>& fields) {
    fields.Inherit<Renderer>();
    FIELDS(sprite, size, tiling, offset, facesCamera, additive);
}

Mat4 SpriteRenderer::ToWorld(const View& view) const {
    if (!facesCamera) return Owner().WorldMatrix();
    // Of the object's own rotation just the local z angle is kept, as a roll within the plane that
    // faces the camera.
    const Quat facing = LookRotation(view.Forward(), view.Up()) * AngleAxis(Owner().LocalEuler().z, kForward);
    return Compose(Owner().Position(), facing, Owner().WorldScale());
}

void SpriteRenderer::Submit(DrawList& list) {
    const Mat4 toWorld = ToWorld(list.view);
    const Rect rect{size / -2.0f, size / 2.0f};
    list.AddPainted(*this, Bounds{{rect.min, 0}, {rect.max, 0}}.Transformed(toWorld), [=, this](Painter& painter) {
        const Vec2 corner = offset + Vec2(Value("_MainTex"));
        painter.toWorld = toWorld;
        painter.additive = additive;
        painter.DrawRect(TextureOrDisc(sprite), rect, color * Color::From(Value("_Color", Vec4(1))),
                         {corner, corner + tiling});
    });
}
