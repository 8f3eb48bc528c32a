#pragma once

#include "core/Math.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Layers.h"

#include <array>

/// "Settings/Physics".
class PhysicsSettings final : public Asset {
public:
    /// Layers that pass through one layer, and through its zones unnoticed. It holds both ways.
    struct Ignoring {
        Layer layer;
        LayerMask ignores = 0;

        static void Describe(Fields<Ignoring>& fields);
    };

    Vec3 gravity{0, -9.81f, 0};
    std::vector<Ignoring> matrix;  ///< Every pair of layers that is not named here meets.

    static void Describe(Fields<PhysicsSettings>& fields);
    static const PhysicsSettings& Get();

    LayerMask LayersMetBy(int layer) const { return met_[layer]; }

    void OnLoaded() override;

private:
    std::array<LayerMask, 32> met_;
};
