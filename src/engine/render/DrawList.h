#pragma once

#include "engine/render/ModelDraw.h"
#include "engine/render/ShadowMap.h"
#include "engine/render/View.h"

class Painter;
class Surface;

/// All that one view shows. Renderers add to it, and it culls, sorts, batches and draws.
class DrawList {
public:
    const View view;
    /// Filled in behind the models, after them, so that none of its pixels is shaded only to be covered.
    std::optional<SkyColors> backdrop;

    explicit DrawList(const View& view) : view(view) {}
    DrawList(const DrawList&) = delete;  // What it draws may hold on to it.
    DrawList& operator=(const DrawList&) = delete;

    void AddModel(ModelDraw draw);
    /// Flat, see-through triangles, which are painted when their turn comes.
    void AddPainted(const Renderer& renderer, const Bounds& bounds, std::function<void(Painter&)> paint);
    void AddSurface(Surface& surface);

    /// The sun's view of what has been added, drawn once. A software renderer finishes all that one framebuffer has
    /// been given before it turns to another, so this had best come before the picture's first pixel.
    void DrawShadows();
    /// Into the bound framebuffer, over what is there; with the shadows, unless they have been drawn.
    void Draw();

private:
    /// Outermost first: the group's layer, order and nearness, then its own order and nearness.
    using Turn = std::tuple<int, int, float, int, float>;

    struct SeeThrough {
        Turn turn;
        std::function<void(Painter&)> paint;
        size_t model = 0;  ///< Unless it is painted.
    };

    static const Component* WholeOf(const Renderer& renderer);
    Turn TurnOf(const Component& source, int order, Vec3 center) const;
    std::vector<const ModelDraw*> Solid() const;
    bool ShowsModels() const;
    void DrawSeeThrough(class ModelPass& pass, bool showsModels);

    std::vector<ModelDraw> models_;
    std::vector<size_t> solid_;
    std::vector<SeeThrough> seeThrough_, onTop_;
    bool hasShadows_ = false;
    std::optional<ShadowMap> shadows_;
};
