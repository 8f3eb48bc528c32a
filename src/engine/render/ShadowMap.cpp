/*
 * Draws the sun's depth map for one view, sized to what can receive a shadow. `ShadowMap::Draw`
 * turns the world into the sun's space, bounds the receivers there, fits a projection round them,
 * and picks the casters that could reach that area before drawing them. The texture belongs to a
 * static store here, not to the returned map, so the next map of the same size overwrites it.
 */
#include "engine/render/ShadowMap.h"

#include "engine/render/ModelBatch.h"
#include "engine/render/ToonShader.h"
#include "engine/render/gl/Framebuffer.h"
#include "engine/render/gl/Gl.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace {

constexpr int kPlainSize = 1024, kFineSize = 2048;
/// The map's width goes in steps of this ratio, and its place in whole texels, so that edges hold still.
constexpr float kWidthStep = 1.25f;
/// Metres toward the sun from which something out of sight may still cast a shadow.
constexpr float kReach = 40;

struct Storage {
    GlName texture{GlName::Kind::Texture}, framebuffer{GlName::Kind::Framebuffer};

    explicit Storage(int size) {
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size, size);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        // Sampling then yields the result of a depth comparison, as the shader's `sampler2DShadow`
        // needs, and GL_LINEAR blends neighbouring results.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        Gl::BindTexture(texture, false);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
    }
};

/// In the sun's space.
Bounds ReceivingArea(const View& view, std::span<const ModelDraw* const> receivers, const Mat4& worldToSun) {
    // Receivers are clipped in the world's axes first, since a large box, once turned to the sun,
    // would grow far beyond the view. The second slice trims what turning added.
    const Bounds near = view.Slice(view.lighting.shadowDistance, Mat4(1));
    const Bounds slice = view.Slice(view.lighting.shadowDistance, worldToSun);
    Bounds area;
    for (const ModelDraw* receiver : receivers)
        if (const Bounds& bounds = receiver->bounds; bounds.Overlaps(near))
            area.Add(Bounds{glm::max(bounds.min, near.min), glm::min(bounds.max, near.max)}.Transformed(worldToSun));
    return area.Overlaps(slice) ? Bounds{glm::max(area.min, slice.min), glm::min(area.max, slice.max)} : Bounds{};
}

ShadowMap Fitted(const Bounds& area, const Mat4& worldToSun, int size) {
    // Puts the area's edge at no more than 0.5 / 1.1 = 0.4545 from the map's centre, just inside
    // the 0.456 where the lit shader starts to fade shadows out.
    constexpr float kFadingMargin = 1.1f;
    const Vec2 needed = glm::max(Vec2(area.Extents()), 0.1f) * kFadingMargin;
    // Rounds up to a power of 1.25: a needed half width of 10 m becomes 1.25^11 = 11.64 m, and a
    // texel at size 1024 is 0.0227 m.
    const Vec2 half = glm::pow(Vec2(kWidthStep), glm::ceil(glm::log(needed) / std::log(kWidthStep)));
    const Vec2 texel = half * (2.0f / size);
    const Vec2 center = glm::round(Vec2(area.Center()) / texel) * texel;
    const Mat4 projection = glm::orthoLH_NO(center.x - half.x, center.x + half.x, center.y - half.y, center.y + half.y,
                                            area.min.z - kReach, area.max.z + 1);
    return {.size = size, .texel = std::max(texel.x, texel.y), .worldToClip = projection * worldToSun};
}

unsigned DrawCasters(const ShadowMap& map, std::vector<ModelBatch::Entry> casters) {
    const FramebufferDetour detour;
    [[clang::no_destroy]] static std::map<int, Storage> bySize;
    const Storage& storage = bySize.try_emplace(map.size, map.size).first->second;
    glBindFramebuffer(GL_FRAMEBUFFER, storage.framebuffer);
    glViewport(0, 0, map.size, map.size);
    // Must come before the clear, because glClear leaves depth alone while depth writes are off.
    Gl::SetDepth(Gl::Depth::TestAndWrite);
    Gl::SetBlending(false);
    Gl::SetCulling(GL_FRONT);  // With only far sides in the map, no lit face can shade itself.
    glClear(GL_DEPTH_BUFFER_BIT);

    Shader& shader = ToonShader::DepthOnly();
    for (const ModelBatch& batch : ModelBatch::Gather(std::move(casters), Model::Purpose::Shadow)) {
        shader.Use(batch.IsSkinned() ? ToonShader::kSkinned : 0);
        shader.Set("uWorldToClip", map.worldToClip);
        batch.Draw(shader, Mesh::Part::Solid);
    }
    return storage.texture;
}

}  // namespace

std::optional<ShadowMap> ShadowMap::Draw(const View& view, std::span<const ModelDraw* const> receivers,
                                         std::span<const ModelDraw> models) {
    if (view.lighting.shadowDistance <= 0) return std::nullopt;
    const Mat4 worldToSun = glm::mat4_cast(glm::conjugate(LookRotation(-view.lighting.toSun, kForward)));
    const Bounds area = ReceivingArea(view, receivers, worldToSun);
    if (area.IsEmpty()) return std::nullopt;

    ShadowMap map = Fitted(area, worldToSun, view.isFine ? kFineSize : kPlainSize);
    // The transpose undoes the pure rotation, taking the area back to the world and on into clip
    // space. Depth then opens to the near plane, as a caster may stand between the sun and the
    // area, while one beyond the area's far side is left out.
    Bounds wanted = area.Transformed(map.worldToClip * glm::transpose(worldToSun));
    wanted.min.z = -1;
    std::vector<ModelBatch::Entry> casters;
    for (const ModelDraw& model : models) {
        const Bounds bounds = model.bounds.Transformed(map.worldToClip);
        if (!model.castsShadow || !bounds.Overlaps(wanted)) continue;
        casters.push_back({&model, ModelBatch::DetailFor(model, map.texel)});
        map.shaded.Add(bounds);
    }
    if (casters.empty()) return std::nullopt;
    // A shadow carries on behind its caster, so `MayDarken` has to accept everything down to the
    // far plane.
    map.shaded.max.z = 1;
    map.texture = DrawCasters(map, std::move(casters));
    return map;
}
