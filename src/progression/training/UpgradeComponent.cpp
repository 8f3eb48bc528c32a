/*
 * Passes each request to UpgradeManager with this component's slot, so levels are read afresh and
 * changes are saved there.
 */
#include "progression/training/UpgradeComponent.h"

#include "engine/resources/Fields.h"
#include "progression/training/UpgradeManager.h"

REGISTER_TYPE(UpgradeComponent);

void UpgradeComponent::Describe(Fields<UpgradeComponent>& fields) { FIELDS(saveSlot); }

void UpgradeComponent::SetSublevel(int total) const { UpgradeManager::SetSublevel(saveSlot, total); }

// The total of sublevels is not changed, only the level of this one stat.
void UpgradeComponent::SetUpgradeLevel(UpgradeTypes type, int level) const {
    UpgradeManager::SetUpgradeLevel(saveSlot, type, level);
}

int UpgradeComponent::GetUpgradeLevel(UpgradeTypes type) const { return UpgradeManager::GetStatLevel(type, saveSlot); }

float UpgradeComponent::GetUpgradeMultiplier(UpgradeTypes type) const {
    return UpgradeManager::GetStatMultiplier(type, saveSlot);
}
