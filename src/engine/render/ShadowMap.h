#pragma once

#include "engine/render/ModelDraw.h"
#include "engine/render/View.h"

/// What the sun cannot reach, in one view. There is one texture, so a map lasts until the next is drawn.
struct ShadowMap {
    unsigned texture;
    int size;          ///< In texels.
    float texel;       ///< In metres.
    Mat4 worldToClip;  ///< As the sun sees it.
    Bounds shaded;     ///< The part of the sun's clip space that the casters cover.

    /// Fitted as tightly as it can be around the receivers. Nothing when no shadow can fall on them.
    static std::optional<ShadowMap> Draw(const View& view, std::span<const ModelDraw* const> receivers,
                                         std::span<const ModelDraw> models);

    bool MayDarken(const Bounds& bounds) const { return bounds.Transformed(worldToClip).Overlaps(shaded); }
};
