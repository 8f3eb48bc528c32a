#pragma once

#include "engine/resources/Resources.h"
#include "engine/scene/SceneObject.h"

struct Blueprint;

/// A tree of objects, ready to be placed any number of times. docs/content.md shows how one is written.
class Template final : public Asset {
public:
    Template();
    ~Template() override;

    /// Builds the tree under `parent`, with its authored pose as its local one, and resolves its references.
    /// OnCreated and OnActivated have run when it returns.
    SceneObject& Place(SceneObject* parent = nullptr) const;
    /// The same, at a pose in the world.
    SceneObject& Place(Vec3 position, Quat rotation, SceneObject* parent = nullptr) const;

    /// A copy that never comes alive, from which authored values can be read. Building it checks the whole template.
    SceneObject& Peek() const;

    /// The templates that this one nests directly.
    const std::vector<AssetRef<Template>>& Nested() const { return nested_; }

    void ReadData(const Data& data) override;

private:
    friend class BlueprintReader;

    SceneObject& BuildDormant() const;
    static void BuildObjects(const Blueprint& blueprint, SceneObject& object);
    static void ReadComponents(const Blueprint& blueprint, SceneObject& object);

    std::unique_ptr<Blueprint> root_;
    std::vector<AssetRef<Template>> nested_;
    mutable Ref<SceneObject> specimen_;
};
