#pragma once

#include "engine/scene/SceneObject.h"

#include <map>

/// Scene objects that are found by what they are for.
class ObjectOfInterestManager final : public Component {
public:
    enum class ObjectsOfInterest { CoinFlyoutIcon };

    void SetObject(ObjectsOfInterest kind, Ref<SceneObject> object) { objectsOfInterest[kind] = object; }
    /// Absent when nothing of the kind has registered.
    Ref<SceneObject> GetObject(ObjectsOfInterest kind) { return objectsOfInterest[kind]; }

private:
    std::map<ObjectsOfInterest, Ref<SceneObject>> objectsOfInterest;
};

/// Registers its object with the ObjectOfInterestManager.
class ObjectOfInterestHandler final : public Component {
public:
    ObjectOfInterestManager::ObjectsOfInterest objectType{};

    static void Describe(Fields<ObjectOfInterestHandler>& fields);
    void OnCreated() override;
};
