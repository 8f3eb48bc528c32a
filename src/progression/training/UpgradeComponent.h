/*
 * Holds the name of a training slot and puts it into requests to UpgradeManager, keeping no levels
 * itself.
 */
#pragma once

#include "engine/scene/Component.h"
#include "progression/training/UpgradeTypes.h"

#include <string>

/// A racer's way to its own training.
class UpgradeComponent final : public Component {
public:
    // Racers with the same name here share one record.
    std::string saveSlot;

    static void Describe(Fields<UpgradeComponent>& fields);

    const std::string& SaveSlot() const { return saveSlot; }
    void SetSlot(std::string slot) { saveSlot = std::move(slot); }
    void SetSublevel(int total) const;
    void SetUpgradeLevel(UpgradeTypes type, int level) const;
    int GetUpgradeLevel(UpgradeTypes type) const;
    float GetUpgradeMultiplier(UpgradeTypes type) const;
};
