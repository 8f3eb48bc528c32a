#pragma once

#include "engine/render/ModelBatch.h"
#include "engine/render/ShadowMap.h"

/// Draws lit models for one view, into the bound framebuffer.
class ModelPass {
public:
    ModelPass(const View& view, std::optional<ShadowMap> shadows) : view_(view), shadows_(shadows) {}

    /// Their solid shapes, in whatever order is quickest.
    void DrawSolid(std::span<const ModelDraw* const> draws);
    /// Their see-through shapes, or all of a model that is fading, in the order given; those that fade as one piece
    /// must come together.
    void DrawSeeThrough(std::span<const ModelDraw* const> draws);

private:
    /// Of its nearest part.
    float DepthOf(const ModelDraw& draw) const;
    std::vector<ModelBatch::Entry> WithDetail(std::span<const ModelDraw* const> draws) const;
    unsigned OptionsFor(const ModelDraw& draw) const;
    void SetViewUniforms(Shader& shader) const;
    void Draw(const ModelBatch& batch, Mesh::Part part);

    const View& view_;
    std::optional<ShadowMap> shadows_;
    std::set<unsigned> preparedOptions_;
};
