/*
 * Dresses a bean by switching pieces of its model on and off.
 */
#include "race/bean/CharacterCostumes.h"

#include "engine/resources/Fields.h"

REGISTER_TYPE(CharacterCostumes);

namespace {

void SetWorn(const CostumeReference& costume, bool worn) {
    for (const Ref<SceneObject> piece : costume.objectsToEnable) piece->SetActive(worn);
    for (const Ref<SceneObject> piece : costume.objectsToDisable) piece->SetActive(!worn);
}

}  // namespace

void CharacterCostumes::Describe(Fields<CharacterCostumes>& fields) {
    FIELDS(costumes);
    METHODS(EquipCostume);
}

void CharacterCostumes::EquipCostume(const std::string& id) {
    // The old costume must come off before the new one goes on: if both hide the same piece,
    // undoing the old one last would show it again.
    if (lastCostume) SetWorn(*lastCostume, false);
    const auto found = std::ranges::find(costumes, id, &CostumeReference::id);
    if (found == costumes.end()) return;
    SetWorn(*found, true);
    lastCostume = *found;
}
