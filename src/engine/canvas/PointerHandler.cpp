/*
 * Turns each frame's touches into press, click and drag calls on handlers. A finger that lands on
 * a handler gets a Grip, which Follow updates on each later touch and Lift ends. Handlers are
 * found by climbing from an object to its parents, both for the first press and for offering a
 * drag.
 */
#include "engine/canvas/PointerHandler.h"

#include "engine/canvas/Canvas.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/resources/Fields.h"

namespace {

constexpr float kDragThreshold = 0.02f;  // Of the screen's width.

/// A finger that went down on a handler.
struct Grip {
    Pointer pointer;
    // Drags are offered from here upwards, even if the press itself was refused.
    Ref<SceneObject> origin;
    Ref<PointerHandler> pressed, dragged;
};

[[clang::no_destroy]] std::map<int, Grip> grips;

PointerHandler* HandlerFor(const SceneObject* object) {
    for (; object; object = object->Parent())
        if (auto* handler = object->Find<PointerHandler>(); handler && handler->IsLive()) return handler;
    return nullptr;
}

// Grips are told apart by address, so the caller must pass the entry in the map and not a copy.
bool IsHeldByAnother(const PointerHandler& handler, const Grip& own) {
    return std::ranges::any_of(grips, [&](const auto& entry) {
        const Grip& grip = entry.second;
        return &grip != &own && (grip.pressed.Get() == &handler || grip.dragged.Get() == &handler);
    });
}

void Press(const Touch& touch) {
    PointerHandler* handler = PointerHandler::At(touch.position);
    if (!handler) return;
    // The grip is stored before the handler can refuse the press, so a finger that lands on a
    // switched-off control can still drag a scroll view above it.
    Grip& grip = grips[touch.finger] = {{touch.finger, touch.position, touch.position}, handler->Owner()};
    if (!handler->IsInteractable() || IsHeldByAnother(*handler, grip)) return;
    grip.pressed = handler;
    handler->OnPointerDown(grip.pointer);
}

void EndPress(Grip& grip) {
    // The press is cleared before the call, so one press gets one OnPointerUp.
    if (const Ref<PointerHandler> pressed = std::exchange(grip.pressed, nullptr)) pressed->OnPointerUp(grip.pointer);
}

void OfferDrag(Grip& grip) {
    for (PointerHandler* handler = HandlerFor(grip.origin.Get()); handler;
         handler = HandlerFor(handler->Owner().Parent())) {
        if (!handler->IsInteractable() || !handler->WantsDrag(grip.pointer) || IsHeldByAnother(*handler, grip))
            continue;
        grip.dragged = handler;
        // A handler that drags what it pressed keeps its press until the finger lifts. Any other
        // loses it now, and with it the click.
        if (grip.pressed != grip.dragged) EndPress(grip);
        return handler->OnBeginDrag(grip.pointer);
    }
}

void Follow(Grip& grip, const Touch& touch) {
    grip.pointer.position = touch.position;
    grip.pointer.delta = touch.delta;
    // On a screen 1080 wide the finger must move more than 21.6 from its start. Until some handler
    // accepts, the drag is offered again on each further touch.
    if (!grip.dragged && glm::distance(touch.position, grip.pointer.start) > Screen::Size().x * kDragThreshold)
        OfferDrag(grip);
    if (grip.dragged && grip.dragged->IsLive()) grip.dragged->OnDrag(grip.pointer);
}

void Lift(Grip grip, bool cancelled) {
    // Copied first, because EndPress clears the grip's own reference and the click comes after
    // OnPointerUp.
    const Ref<PointerHandler> pressed = grip.pressed;
    EndPress(grip);
    if (grip.dragged) return grip.dragged->OnEndDrag(grip.pointer);
    if (!cancelled && pressed && pressed->IsInteractable() &&
        PointerHandler::At(grip.pointer.position) == pressed.Get())
        pressed->OnPointerClick(grip.pointer);
}

void Dispatch(const Touch& touch) {
    if (touch.phase == Touch::Phase::Began) return Press(touch);
    const auto grip = grips.find(touch.finger);
    if (grip == grips.end()) return;
    Follow(grip->second, touch);
    // Follow has already run, so a drag gets its final position before it ends. The grip leaves
    // the map before the last callbacks.
    if (!touch.IsDown()) Lift(grips.extract(grip).mapped(), touch.phase == Touch::Phase::Cancelled);
}

}  // namespace

REGISTER_TYPE(PointerHandler);

void PointerHandler::Describe(Fields<PointerHandler>& fields) {
    fields.Priority(kWidgetPriority);
    FIELDS(interactable, touchPadding);
}

PointerHandler* PointerHandler::At(Vec2 screenPoint) { return HandlerFor(Canvas::ObjectAt(screenPoint)); }

void PointerHandler::DispatchTouches() {
    for (const Touch& touch : Input::Touches()) Log::Guarded([&] { Dispatch(touch); });
}

bool PointerHandler::IsInteractable() const {
    for (const SceneObject* object = &Owner(); object; object = object->Parent())
        if (const auto* group = object->Find<CanvasGroup>(); group && group->IsEnabled() && !group->interactable)
            return false;
    return interactable && IsLive() && GetArea().IsShown();
}
