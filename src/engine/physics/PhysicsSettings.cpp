/*
 * Loads the one shared set of physics settings at the first Get, and folds its list of ignored
 * layers into a mask of met layers for each layer.
 */
#include "engine/physics/PhysicsSettings.h"

#include "engine/resources/Fields.h"

REGISTER_TYPE(PhysicsSettings);

void PhysicsSettings::Ignoring::Describe(Fields<Ignoring>& fields) { FIELDS(layer, ignores); }

void PhysicsSettings::Describe(Fields<PhysicsSettings>& fields) { FIELDS(gravity, matrix); }

const PhysicsSettings& PhysicsSettings::Get() {
    static const auto settings = Resources::Load<PhysicsSettings>("Settings/Physics");
    return *settings;
}

void PhysicsSettings::OnLoaded() {
    for (const auto& [layer, ignores] : matrix) {
        met_[layer.index].bits &= ~ignores.bits;
        // If layer 3 ignores 5, the line above takes 5 from row 3, and this takes 3 from row 5.
        for (int other = 0; other < std::ssize(met_); ++other)
            if (ignores.Contains(other)) met_[other].bits &= ~LayerMask::Only(layer.index).bits;
    }
}
