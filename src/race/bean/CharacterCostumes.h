#pragma once

#include "progression/catalogue/CostumeReference.h"

#include <optional>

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
