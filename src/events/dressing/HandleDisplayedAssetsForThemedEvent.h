#pragma once

#include "core/Event.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Component.h"
#include "events/ThemedEventTypes.h"

#include <map>

class Template;

/// Dresses one spot of a scene for the events that run: it places there a copy of each of their templates of its kind,
/// and hides the ordinary objects that they replace. When an event ends, its copies go and its objects come back.
class HandleDisplayedAssetsForThemedEvent final : public Component {
public:
    enum class ObjectSelectionType { Podiums, MenuArt, StartLine, FinishLine, FinishLineFX };

    struct ObjectsToDisable {
        std::vector<Ref<SceneObject>> objs;

        static void Describe(Fields<ObjectsToDisable>& fields);
    };

    ObjectSelectionType objectSelectionType{};
    /// By event; it may stop short of the last.
    std::vector<ObjectsToDisable> objectsToDisablePerEvent;
    std::map<ThemedEventTypes, std::vector<Ref<SceneObject>>> objectsCurrentlyUsedForEvent;

    static void Describe(Fields<HandleDisplayedAssetsForThemedEvent>& fields);

    void OnCreated() override;
    void OnActivated() override { Refresh(); }
    void OnDestroyed() override;

    void OnThemedEventStart(ThemedEventTypes themedEvent, ThemedEventTriggerType triggerType);
    void OnThemedEventEnded(ThemedEventTypes themedEvent);
    std::vector<AssetRef<Template>> GetThemedEventObjects(ThemedEventTypes themedEvent) const;

private:
    void Refresh();
    /// Shows or hides the ordinary objects that the event lists.
    void SetObjectsActive(ThemedEventTypes themedEvent, bool active) const;

    Subscription onEventStarted, onEventEnded;
};
