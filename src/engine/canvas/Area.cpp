/*
 * Works out where each area of a canvas lies. SlotIn turns anchor, margin and size into a
 * rectangle of the parent's space; MoveTo puts the object there and keeps rect_ relative to the
 * anchor point; LayOutChildren then hands rect_ down the tree, through a Layout where there is
 * one. Changed marks an area and those above it, and Occupy goes below an area only where that
 * mark or a new rect_ calls for it.
 */
#include "engine/canvas/Area.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/Layout.h"
#include "engine/canvas/PointerHandler.h"
#include "engine/resources/Fields.h"
#include "engine/scene/LiveList.h"

namespace {

// Stands for no limit in SizeIn, and is the width offered to content whose own width is being
// measured.
constexpr float kUnbounded = 1e6f;

// Areas that take the size of their own graphics, whose fields anyone may set: they are few, and looked at every frame.
[[clang::no_destroy]] LiveList<Area> fittingGraphics;

constexpr std::pair<std::string_view, Anchor> kNamedAnchors[] = {
    {"TopLeft", {{0, 1}, {0, 1}}},    {"Top", {{0.5f, 1}, {0.5f, 1}}},          {"TopRight", {{1, 1}, {1, 1}}},
    {"Left", {{0, 0.5f}, {0, 0.5f}}}, {"Centre", {{0.5f, 0.5f}, {0.5f, 0.5f}}}, {"Right", {{1, 0.5f}, {1, 0.5f}}},
    {"BottomLeft", {{0, 0}, {0, 0}}}, {"Bottom", {{0.5f, 0}, {0.5f, 0}}},       {"BottomRight", {{1, 0}, {1, 0}}},
    {"TopEdge", {{0, 1}, {1, 1}}},    {"Across", {{0, 0.5f}, {1, 0.5f}}},       {"BottomEdge", {{0, 0}, {1, 0}}},
    {"LeftEdge", {{0, 0}, {0, 1}}},   {"Upright", {{0.5f, 0}, {0.5f, 1}}},      {"RightEdge", {{1, 0}, {1, 1}}},
    {"Fill", {{0, 0}, {1, 1}}},
};

}  // namespace

void Anchor::ReadFrom(const Data& data, SceneObject*) {
    if (data.IsScalar()) {
        const auto named =
            std::ranges::find(kNamedAnchors, data.AsText(), [](const auto& entry) { return entry.first; });
        if (named == std::end(kNamedAnchors)) data.Fail(fmt::format("there is no anchor '{}'", data.AsText()));
        *this = named->second;
    } else if (data.Items().size() == 2) {
        min = max = ReadAs<Vec2>(data);
    } else {
        const auto corners = ReadAs<Vec4>(data);
        *this = {{corners.x, corners.y}, {corners.z, corners.w}};
    }
}

void Insets::ReadFrom(const Data& data, SceneObject*) {
    if (data.IsScalar() || data.Items().size() == 2) {
        low = high = ReadAs<Vec2>(data);
    } else {
        // The written order is left, top, right, bottom, so [1, 2, 3, 4] becomes low {1, 4} and
        // high {3, 2}.
        const auto sides = ReadAs<Vec4>(data);
        *this = {{sides.x, sides.w}, {sides.z, sides.y}};
    }
}

REGISTER_TYPE(Area);

void Area::Describe(Fields<Area>& fields) {
    fields.Priority(kAreaPriority);
    FIELDS(anchor, pivot, size, maxSize, margin, fit, floating);
    fields.Property<&Area::At, &Area::SetAt>("at");
}

Area* Area::Of(const SceneObject& object) {
    // Comparing exact types is enough, since Area is final and nothing can derive from it.
    const Type* type = &TypeOf<Area>();
    for (Component* component : object.Components())
        if (&component->GetType() == type) return static_cast<Area*>(component);
    return nullptr;
}

Area& Area::Require(SceneObject& object) {
    Area* area = Of(object);
    return area ? *area : object.Add<Area>();
}

void Area::OnCreated() {
    // Must be settled before SlotIn below, which reads the anchor both for the span and for the
    // default pivot.
    if (!anchor) anchor = size == Vec2(0) && fit == Fit::None ? Anchor{Vec2(0), Vec2(1)} : Anchor{};

    const SceneObject& object = Owner();
    canvas_ = object.Find<Canvas>();
    group_ = object.Find<CanvasGroup>();
    mask_ = object.Find<Mask>();
    layout_ = object.Find<Layout>();
    handler_ = object.Find<PointerHandler>();
    for (Component* component : object.Components())
        if (auto* graphic = dynamic_cast<Graphic*>(component)) graphics_.push_back(graphic);

    // Anchored at once, so that whoever placed it can go on to move it.
    if (const Area* parent = ParentArea()) MoveTo(SlotIn(parent->rect_));
}

void Area::OnActivated() {
    Changed();
    // With a Layout, ContentSize never asks the graphics, so there is no need to watch them.
    if (fit != Fit::None && !layout_) fittingGraphics.Add(*this);
}

// Every area above may fit its content or arrange its children, so all of them go again. The walk does not stop at an
// area already marked: one left hidden, inactive or laid out early stays marked while those above it move on.
void Area::Changed() {
    for (Area* area = this; area; area = area->ParentArea()) area->changed_ = true;
}

void Area::OnAnimated(const Field& field) {
    if (field.name != "at") Changed();  // Layout keeps its distance from its anchor, wherever that is moved.
}

void Area::WatchContent() {
    fittingGraphics.ForEach([](Area& area) {
        // A graphic that was destroyed leaves an empty Ref. Its going can shrink the content, so
        // it counts as a change.
        bool changed = std::erase_if(area.graphics_, [](const Ref<Graphic>& graphic) { return !graphic; }) > 0;
        for (const Ref<Graphic>& graphic : area.graphics_) changed |= graphic->ContentChanged();
        if (changed) area.Changed();
    });
}

Area* Area::ParentArea() const {
    for (const SceneObject* above = Owner().Parent(); above; above = above->Parent())
        if (Area* area = Of(*above)) return area;
    return nullptr;
}

void Area::SetAt(Vec2 at) { Owner().SetLocalPosition(Vec3(anchorPoint_ + at, Owner().LocalPosition().z)); }

// An anchor at the top left gives the pivot {0, 1}, and one along the top edge gives {0.5, 1}.
Vec2 Area::Pivot() const { return pivot.value_or(anchor ? (anchor->min + anchor->max) / 2.0f : Vec2(0.5f)); }

Vec2 Area::ScreenToLocal(Vec2 point) const { return Owner().PointToLocal(Vec3(point, Owner().Position().z)); }

bool Area::ContainsScreenPoint(Vec2 point, float padding) const {
    const Vec3 scale = Owner().WorldScale();
    // A scale of zero on any axis cannot be undone, so the point would have no place in local
    // space.
    return scale.x * scale.y * scale.z != 0 &&
           Rect{rect_.min - padding, rect_.max + padding}.Contains(ScreenToLocal(point));
}

bool Area::IsShown() const {
    for (const Area* area = this; area; area = area->ParentArea())
        if (area->canvas_ && !area->canvas_->IsEnabled()) return false;
    return Owner().IsActiveInHierarchy();
}

Vec2 Area::ContentSize(float width) const {
    if (layout_) return layout_->ContentSize(width);
    Vec2 content(0);
    for (const Ref<Graphic>& graphic : graphics_)
        if (graphic) content = glm::max(content, graphic->ContentSize(width));
    return content;
}

Vec2 Area::SizeIn(Vec2 room) const {
    Vec2 taken = size;
    // Width comes first, limit included, because a fitted height depends on it: text that would be
    // 500 wide under a maxSize of 300 is measured for its height at 300.
    for (const int axis : {0, 1}) {
        const float limit = maxSize[axis] > 0 ? maxSize[axis] : kUnbounded;
        if (Fits(axis)) taken[axis] = ContentSize(axis == 0 ? kUnbounded : taken.x)[axis];
        if (Stretches(axis)) taken[axis] = room[axis];
        taken[axis] = std::clamp(taken[axis], 0.0f, limit);
    }
    return taken;
}

Rect Area::SlotIn(const Rect& parent) const {
    const Rect inner = margin.Inside(parent);
    const Anchor held = anchor.value_or(Anchor{});
    const Rect span{inner.At(held.min), inner.At(held.max)};
    // In a parent from {0, 0} to {200, 100}, an area of 50 by 20 anchored at the top left has the
    // span point {0, 100} and the pivot {0, 1}. Its corner is {0, 80}, and its slot ends at {50,
    // 100}.
    const Vec2 taken = SizeIn(span.Size()), corner = span.At(Pivot()) - taken * Pivot();
    return {corner, corner + taken};
}

void Area::MoveTo(const Rect& slot) {
    const Vec2 anchorPoint = slot.At(Pivot());
    // Set before the early return: a slot can change its size while its anchor point stays where
    // it was.
    rect_ = {slot.min - anchorPoint, slot.max - anchorPoint};
    if (anchorPoint == anchorPoint_) return;
    // Read before anchorPoint_ changes, as At measures from it. SetAt then puts the same distance
    // on the new anchor point, so movement by code or animation survives layout.
    const Vec2 at = At();
    anchorPoint_ = anchorPoint;
    SetAt(at);
}

void Area::Occupy(const Rect& slot) {
    MoveTo(slot);
    // A slot that only moved leaves rect_ as it was, since that is relative to the anchor point.
    // The children move along with the object, and nothing below needs another pass.
    if (IsLaidOut()) return;
    // A hidden canvas follows only the screen's size: code still asks where its things would be.
    if (!canvas_ || canvas_->IsEnabled() || laidOutFor_ != rect_) LayOutChildren();
}

void Area::LayOutChildren() {
    laidOutFor_ = rect_;
    // Cleared before going down, so that a Changed call made during the pass leaves its mark for
    // the next one.
    changed_ = false;
    if (layout_) layout_->Arrange(rect_);
    // Children that the Layout does not arrange still go by their own anchors.
    for (SceneObject* child : Owner().Children())
        if (!layout_ || !Layout::Arranges(*child)) AnchorAll(*child, rect_);
}

void Area::AnchorAll(SceneObject& object, const Rect& parent) {
    // Inactive objects are passed over. An area marks itself in OnActivated, and so gets its place
    // later.
    if (!object.IsActiveSelf()) return;
    if (Area* area = Of(object)) return area->AnchorIn(parent);
    for (SceneObject* child : object.Children()) AnchorAll(*child, parent);
}

void Area::LayOutNow() {
    WatchContent();
    LayOutAgain();
}

// A parent with nothing new has already given this area its place.
void Area::LayOutAgain() {
    if (Area* parent = ParentArea(); parent && !parent->IsLaidOut()) {
        // A place in a row, column or grid depends on the siblings too, so the whole parent is
        // arranged again, which reaches this area through Occupy.
        if (parent->layout_ && Layout::Arranges(Owner())) return parent->LayOutAgain();
        // Takes the parent's rectangle as it stands, without laying out the parent or its other
        // children.
        MoveTo(SlotIn(parent->rect_));
    }
    if (!IsLaidOut()) LayOutChildren();
}
