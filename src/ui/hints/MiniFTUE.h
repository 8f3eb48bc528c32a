#pragma once

#include "engine/scene/SceneObject.h"

/// Whenever it is activated, shows the first of its hints that the player has not completed.
/// A hint is remembered by its path in the scene, so moving or renaming it shows it again.
class MiniFTUE final : public Component {
public:
    Ref<SceneObject> ftueHierarchy;       ///< Holds the hints.
    std::vector<Ref<SceneObject>> ftues;  ///< The most urgent first.

    static void Describe(Fields<MiniFTUE>& fields);

    /// For a hint's close button. Throws when no hint is on screen.
    void MiniFTUEComplete();

    void OnActivated() override;

private:
    Ref<SceneObject> currentFTUE;
};

/// Shows its object until that is first hidden, and never again.
class FTUEOneShot final : public Component {
public:
    std::string id;

    static void Describe(Fields<FTUEOneShot>& fields);

    void OnCreated() override;
    void OnDeactivated() override;

private:
    std::string Key() const { return "FTUEOneShot_" + id; }

    bool complete = false;
};
