/*
 * Swaps a spot's ordinary objects for event dressing and back. Activation, an event's start and an
 * event's end all lead to Refresh, which compares the manager's lists of concluded and running
 * events with the copies already placed. It can therefore run repeatedly without placing the same
 * dressing twice.
 */
#include "events/dressing/HandleDisplayedAssetsForThemedEvent.h"

#include "engine/resources/Fields.h"
#include "engine/resources/Template.h"
#include "events/ThemedEventManager.h"

REGISTER_TYPE(HandleDisplayedAssetsForThemedEvent);

void HandleDisplayedAssetsForThemedEvent::ObjectsToDisable::Describe(Fields<ObjectsToDisable>& fields) { FIELDS(objs); }

void HandleDisplayedAssetsForThemedEvent::Describe(Fields<HandleDisplayedAssetsForThemedEvent>& fields) {
    FIELDS(objectSelectionType, objectsToDisablePerEvent);
}

void HandleDisplayedAssetsForThemedEvent::OnCreated() {
    // The callbacks hold a bare `this`, so the subscriptions are kept for OnDestroyed to remove
    // before the component goes.
    onEventStarted = ThemedEventManager::AddListenerForWhenEventStartsThisSession(
        std::bind_front(&HandleDisplayedAssetsForThemedEvent::OnThemedEventStart, this));
    onEventEnded = ThemedEventManager::AddListenerForWhenEventEnds(
        std::bind_front(&HandleDisplayedAssetsForThemedEvent::OnThemedEventEnded, this));
}

void HandleDisplayedAssetsForThemedEvent::OnDestroyed() {
    ThemedEventManager::RemoveListenerForWhenEventStartsThisSession(onEventStarted);
    ThemedEventManager::RemoveListenerForWhenEventEnds(onEventEnded);
}

void HandleDisplayedAssetsForThemedEvent::OnThemedEventStart(ThemedEventTypes, ThemedEventTriggerType) { Refresh(); }

void HandleDisplayedAssetsForThemedEvent::OnThemedEventEnded(ThemedEventTypes) { Refresh(); }

std::vector<AssetRef<Template>>
HandleDisplayedAssetsForThemedEvent::GetThemedEventObjects(ThemedEventTypes themedEvent) const {
    using enum ObjectSelectionType;
    switch (objectSelectionType) {
    case Podiums: return ThemedEventManager::GetPodiumsForEvent(themedEvent);
    case MenuArt: return ThemedEventManager::GetMenuArtsForEvent(themedEvent);
    case StartLine: return ThemedEventManager::GetStartLinesForEvent(themedEvent);
    case FinishLine: return ThemedEventManager::GetFinishLinesForEvent(themedEvent);
    case FinishLineFX: return ThemedEventManager::GetFinishLineFXsForEvent(themedEvent);
    }
    // Reached only when the field holds a value outside the enum; the spot then gets no dressing.
    return {};
}

// Ended events go first, so that an object which a running event also replaces ends up hidden.
void HandleDisplayedAssetsForThemedEvent::Refresh() {
    for (const ThemedEventTypes ended : ThemedEventManager::EventsConcludedDuringThisSession()) {
        if (const auto copies = objectsCurrentlyUsedForEvent.find(ended);
            copies != objectsCurrentlyUsedForEvent.end()) {
            for (const Ref<SceneObject> copy : copies->second)
                if (copy) copy->Destroy();
            objectsCurrentlyUsedForEvent.erase(copies);
        }
        // Runs even if this spot placed no copies, because its ordinary objects may still have
        // been hidden.
        SetObjectsActive(ended, true);
    }

    SceneObject& spot = Owner();
    for (const ThemedEventTypes running : ThemedEventManager::CurrentEvents()) {
        // The key marks an event as dressed, even when it has no templates. Erasing it above lets
        // the event be dressed again if it later runs.
        if (!objectsCurrentlyUsedForEvent.contains(running)) {
            std::vector<Ref<SceneObject>>& copies = objectsCurrentlyUsedForEvent[running];
            for (const AssetRef<Template>& dressing : GetThemedEventObjects(running))
                if (dressing) copies.push_back(&dressing->Place(spot.Position(), spot.Rotation(), &spot));
        }
        // Outside the check above, so every refresh hides the objects again, including those that
        // an ended event has just brought back.
        SetObjectsActive(running, false);
    }
}

void HandleDisplayedAssetsForThemedEvent::SetObjectsActive(ThemedEventTypes themedEvent, bool active) const {
    const auto index = static_cast<size_t>(themedEvent);
    // The list may be shorter than the enum, and Default (-1) becomes a huge index; both mean
    // there is nothing to switch.
    if (index >= objectsToDisablePerEvent.size()) return;
    for (const Ref<SceneObject> object : objectsToDisablePerEvent[index].objs)
        if (object) object->SetActive(active);
}
