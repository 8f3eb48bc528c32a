/*
 * Collects the draws of one view, drops what is out of sight as it comes in, and gives see-through
 * things a sort key at once. Models sit in one vector that the lists point into by index, while
 * painted things carry a callback instead. Draw then goes through shadows, solid models, backdrop
 * and see-through things in that order. Whatever is to cast a shadow has to be added before the
 * shadows are drawn, since that happens once.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Backdrop.h"
#include "engine/render/ModelPass.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/render/Surface.h"
#include "engine/render/gl/Gl.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace {

/// Half white at first, so that the model's own colours still show through, and gone when its time is up.
float TimedFlash(const Renderer& renderer) {
    constexpr float kStrongest = 0.45f;
    const float length = renderer.Value("_FlashTime").x;
    if (length <= 0) return 0;
    const float passed = (Time::Now() - renderer.Value("_LastFlashTime").x) / length;
    // A moment still to come gives no flash. With a _LastFlashTime of 10 and a _FlashTime of 2,
    // the time 11 gives a passed of 0.5 and a flash of 0.45 * 0.75, about 0.34.
    return passed < 0 ? 0 : kStrongest * Clamp01(1 - passed * passed);
}

}  // namespace

void DrawList::AddModel(ModelDraw draw) {
    draw.bounds =
        draw.pose.empty() ? draw.model->GetBounds().Transformed(draw.toWorld) : draw.model->BoundsIn(draw.pose);
    draw.tint = draw.tint * Color::From(draw.renderer->Value("_Color", Vec4(1)));
    if (draw.tint.a <= 0 || draw.bounds.IsEmpty()) return;
    // Something faded for the camera's sake is still there, and still shades the floor.
    draw.castsShadow &= draw.model->castsShadow;

    // Both lists take models_.size() as the index that this draw gets from the push at the end, so
    // nothing may be pushed before that. A model out of view that casts a shadow is stored without
    // an entry in either list, and only the shadow map is given it.
    if (view.Sees(draw.bounds)) {
        draw.flash = std::max(draw.flash, TimedFlash(*draw.renderer));
        draw.glow = draw.renderer->Value("_Glow").x;
        const bool fades = draw.tint.a < 1;
        if (fades)
            draw.whole = WholeOf(*draw.renderer);
        else
            solid_.push_back(models_.size());
        if (fades || draw.model->HasSeeThroughShapes())
            seeThrough_.push_back(
                {TurnOf(*draw.renderer, draw.renderer->sortingOrder, draw.bounds.Center()), {}, models_.size()});
    } else if (!draw.castsShadow) {
        return;
    }
    models_.push_back(std::move(draw));
}

void DrawList::AddPainted(const Renderer& renderer, const Bounds& bounds, std::function<void(Painter&)> paint) {
    if (!bounds.IsEmpty() && view.Sees(bounds))
        seeThrough_.push_back({TurnOf(renderer, renderer.sortingOrder, bounds.Center()), std::move(paint)});
}

void DrawList::AddSurface(Surface& surface) {
    (surface.alwaysOnTop ? onTop_ : seeThrough_)
        .push_back({TurnOf(surface, surface.sortingOrder, surface.Owner().Position()),
                    [&surface](Painter& painter) { surface.Paint(painter); }});
}

const Component* DrawList::WholeOf(const Renderer& renderer) {
    const SortingGroup* group = renderer.Owner().FindInParents<SortingGroup>();
    return group && group->IsLive() ? static_cast<const Component*>(group) : &renderer;
}

DrawList::Turn DrawList::TurnOf(const Component& source, int order, Vec3 center) const {
    // Negated, so that an ascending sort draws far things first: a depth of 10 gives -10, ahead of
    // the -3 of a depth of 3.
    const float nearness = -view.DepthOf(center);
    const SortingGroup* group = source.Owner().FindInParents<SortingGroup>();
    // A loose thing competes with whole groups as if it were a group on layer 0, by its own order.
    // Members of one group share the first three values, which keeps them together.
    if (!group || !group->IsLive()) return {0, order, nearness, 0, 0};
    return {group->sortingLayer, group->sortingOrder, -view.DepthOf(group->Owner().Position()), order, nearness};
}

// The pointers hold only until the next AddModel, which may move the vector's contents.
std::vector<const ModelDraw*> DrawList::Solid() const {
    std::vector<const ModelDraw*> solid;
    for (const size_t index : solid_) solid.push_back(&models_[index]);
    return solid;
}

void DrawList::DrawShadows() {
    if (std::exchange(hasShadows_, true)) return;
    shadows_ = ShadowMap::Draw(view, Solid(), models_);
}

bool DrawList::ShowsModels() const {
    return !solid_.empty() || std::ranges::any_of(seeThrough_, [](const SeeThrough& item) { return !item.paint; });
}

void DrawList::Draw() {
    if (models_.empty() && seeThrough_.empty() && onTop_.empty() && !backdrop) return;
    DrawShadows();
    ModelPass pass(view, shadows_);
    // With no model in it, nothing is hidden, and the depth of the views drawn before does not matter.
    const bool showsModels = ShowsModels();
    if (showsModels) Gl::ClearDepth();
    pass.DrawSolid(Solid());
    if (backdrop) DrawBackdrop(*backdrop, showsModels);
    DrawSeeThrough(pass, showsModels);
}

void DrawList::DrawSeeThrough(ModelPass& pass, bool showsModels) {
    for (std::vector<SeeThrough>* items : {&seeThrough_, &onTop_}) {
        std::ranges::stable_sort(*items, {}, &SeeThrough::turn);
        Painter painter(view.WorldToClip(), view.Pixels(), showsModels && items != &onTop_);
        std::vector<const ModelDraw*> waiting;
        // Neighbouring models wait to be drawn in one go, and what is pending is drawn before the
        // kind changes. With models A and B, a painted C and a model D, A and B go together, C is
        // flushed when D comes, and D is drawn after the loop.
        for (const SeeThrough& item : *items) {
            if (item.paint) {
                pass.DrawSeeThrough(std::exchange(waiting, {}));
                painter.ResetState();
                Log::Guarded([&] { item.paint(painter); });
            } else {
                painter.Flush();
                waiting.push_back(&models_[item.model]);
            }
        }
        pass.DrawSeeThrough(waiting);
        painter.Flush();
    }
}
