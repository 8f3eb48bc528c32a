#pragma once

#include "engine/scene/SceneObject.h"

#include <optional>

/// The pieces of a model that make up one costume.
struct CostumeReference {
    std::string id;  ///< As in the catalogue.
    std::vector<Ref<SceneObject>> objectsToEnable;
    std::vector<Ref<SceneObject>> objectsToDisable;  ///< What the costume takes the place of.

    static void Describe(Fields<CostumeReference>& fields);
    void SetWorn(bool worn) const;
};

/// On the root of a bean's model: dresses it.
class CharacterCostumes final : public Component {
public:
    std::vector<CostumeReference> costumes;

    static void Describe(Fields<CharacterCostumes>& fields);

    /// Takes the last costume off first. An id without an entry leaves the bean bare.
    void EquipCostume(const std::string& id);

private:
    std::optional<CostumeReference> lastCostume;
};
