/*
 * Lays canvases out, paints them and finds what a touch lands on. Layout sizes each root canvas
 * and leaves the rest to its areas. Painting and touches share Walk, which goes through the tree
 * parents first and carries opacity, clipping and touch rules down by value, so siblings do not
 * affect each other. Because both use the same order, the last area hit within a canvas is also
 * the one painted on top.
 */
#include "engine/canvas/Canvas.h"

#include "engine/canvas/Graphic.h"
#include "engine/canvas/PointerHandler.h"
#include "engine/input/Screen.h"
#include "engine/render/Painter.h"
#include "engine/resources/Fields.h"

namespace {

[[clang::no_destroy]] LiveList<Canvas> canvases;

/// The upright rectangle around one area's `rect`, in another's space.
Rect Carry(const Rect& rect, const Area& from, const Area& to) {
    const auto carry = [&](Vec2 point) -> Vec2 {
        return to.Owner().PointToLocal(from.Owner().PointToWorld(Vec3(point, 0)));
    };
    const Vec2 a = carry(rect.min), b = carry(rect.max);
    // A negative scale swaps the corners, so they are sorted again.
    return {glm::min(a, b), glm::max(a, b)};
}

}  // namespace

REGISTER_TYPE(CanvasGroup);
REGISTER_TYPE(Mask);
REGISTER_TYPE(InputBlocker);
REGISTER_TYPE(Canvas);

void CanvasGroup::Describe(Fields<CanvasGroup>& fields) {
    fields.Priority(kWidgetPriority);
    FIELDS(alpha, interactable, blocksTouches);
}

void Mask::Describe(Fields<Mask>& fields) {
    fields.Priority(kWidgetPriority);
    FIELDS(radius);
}

void Canvas::Describe(Fields<Canvas>& fields) {
    fields.Inherit<Surface>();
    fields.Priority(kEnginePriority);
}

void Canvas::OnCreated() {
    area_ = Area::Require(Owner());
    area_->canvas_ = this;
    blocker_ = Owner().Find<InputBlocker>();
    if (IsRoot()) LayOut();
}

void Canvas::OnActivated() {
    Surface::OnActivated();
    canvases.Add(*this);
    // The children may still fit the old rect_, and only the mark makes LayOut go down again.
    area_->Changed();  // Whatever changed below it while it was hidden.
}

void Canvas::LayOutAll() {
    // Has to come first: it sets the marks that decide which areas are laid out below.
    Area::WatchContent();
    canvases.ForEach([](Canvas& canvas) {
        if (canvas.IsRoot()) Log::Guarded([&] { canvas.LayOut(); });
    });
}

void Canvas::LayOut() {
    Vec2 size = area_->size;
    if (!worldSpace) {
        const Vec2 screen = Screen::Size(), fitting = screen / kReferenceSize;
        // The smaller ratio lets the whole reference size fit, and the other axis gains room. If
        // the reference were 1000 by 500, a screen of 2000 by 2000 would give scale 2 and a canvas
        // of 1000 by 1000.
        const float scale = std::min(fitting.x, fitting.y);
        Owner().SetPosition(Vec3(screen / 2.0f, 0));
        Owner().SetLocalScale(Vec3(scale));
        size = screen / scale;
    }
    const Vec2 pivot = worldSpace ? area_->Pivot() : Vec2(0.5f);
    area_->rect_ = {-size * pivot, size * (1.0f - pivot)};
    if (!area_->IsLaidOut()) area_->LayOutChildren();
}

Canvas::Inherited Canvas::Descend(Inherited state, const Area& area) {
    if (const Canvas* canvas = area.canvas_.Get())
        state.takesTouches = canvas->blocker_ && canvas->blocker_->IsEnabled();
    if (const CanvasGroup* group = area.group_.Get(); group && group->IsEnabled()) {
        state.alpha *= Clamp01(group->alpha);
        // Once set, this holds for everything below in the same walk; an inner group cannot take
        // it back.
        state.touchesPass |= !group->blocksTouches;
    }
    if (area.mask_ && area.mask_->IsEnabled()) {
        // The clip is kept in the space of its clipper. For a mask within a mask, the outer clip
        // is first carried into this area's space, and the overlap remains.
        state.clip = state.clipper ? area.rect_.Intersection(Carry(state.clip, *state.clipper, area)) : area.rect_;
        state.clipper = &area;
    }
    return state;
}

Canvas::Inherited Canvas::InheritedBy(const Area* area) {
    const Area* parent = area->ParentArea();
    // Gathers from the top down and stops short of the area itself. Walk adds that part, and a
    // group's alpha would otherwise count twice.
    return parent ? Descend(InheritedBy(parent), *parent) : Inherited{};
}

void Canvas::ForEachShown(const Visitor& visit) const {
    if (StandsAlone() && area_->IsShown()) Walk(Owner(), InheritedBy(area_.Get()), visit);
}

void Canvas::Walk(const SceneObject& object, Inherited state, const Visitor& visit) const {
    if (!object.IsActiveSelf()) return;
    if (Area* area = Area::Of(object)) {
        const Canvas* nested = area->canvas_.Get();
        // A nested canvas with a sortingOrder of its own is left out here, together with
        // everything below it, as is a disabled one.
        if (nested && nested != this && (!nested->IsEnabled() || nested->sortingOrder != 0)) return;
        state = Descend(state, *area);
        visit(*area, state);
    }
    for (const SceneObject* child : object.Children()) Walk(*child, state, visit);
}

void Canvas::Paint(Painter& painter) {
    ForEachShown([&](Area& area, const Inherited& state) {
        if (area.graphics_.empty() || state.alpha <= 0) return;
        // The painter is shared, so the clip of the area before would otherwise still apply.
        painter.clip.reset();
        if (const Area* clipper = state.clipper) {
            if (state.clip.IsEmpty()) return;
            painter.clip = {state.clip, clipper->mask_->radius, clipper->Owner().WorldMatrix()};
        }
        painter.toWorld = area.Owner().WorldMatrix();
        const Brush brush{painter, area.rect_, state.alpha, painter.PixelsPerUnit()};
        // Written this way round so that NaN is turned away along with zero; Box divides by this
        // number.
        if (!(brush.pixelsPerUnit > 0)) return;
        for (const Ref<Graphic>& graphic : area.graphics_) {
            if (!graphic || !graphic->IsLive()) continue;
            painter.additive = graphic->additive;
            graphic->Paint(brush);
        }
    });
}

bool Canvas::TakesTouchAt(const Area& area, const Inherited& state, Vec2 point) {
    if (!state.takesTouches || state.touchesPass) return false;
    if (state.clipper && !state.clip.Contains(state.clipper->ScreenToLocal(point))) return false;
    // A live handler settles the matter by its padded rectangle alone, and the graphics beside it
    // are not asked.
    if (area.handler_ && area.handler_->IsLive()) return area.ContainsScreenPoint(point, area.handler_->touchPadding);
    const auto blocks = [](const Ref<Graphic>& graphic) {
        return graphic && graphic->IsLive() && graphic->blocksTouches;
    };
    return std::ranges::any_of(area.graphics_, blocks) && area.ContainsScreenPoint(point);
}

SceneObject* Canvas::ObjectAt(Vec2 screenPoint) {
    SceneObject* topmost = nullptr;
    int topmostOrder = 0;
    canvases.ForEach([&](const Canvas& canvas) {
        // Canvases may come in any order. On equal orders the one visited later wins.
        if (canvas.worldSpace || (topmost && canvas.sortingOrder < topmostOrder)) return;
        canvas.ForEachShown([&](Area& area, const Inherited& state) {
            // Later areas are painted over earlier ones, so each hit replaces the last.
            if (TakesTouchAt(area, state, screenPoint)) topmost = &area.Owner(), topmostOrder = canvas.sortingOrder;
        });
    });
    return topmost;
}
