#pragma once

#include "engine/scene/Component.h"
#include "events/palettes/EnvironmentColorPaletteScriptable.h"

/// A prop that bursts against a wall.
class DestroyOnWallCollision final : public Component {
public:
    std::vector<MaterialIndex> fxColourIndices;

    static void Describe(Fields<DestroyOnWallCollision>& fields);
    void OnContactEnter(const Collision& collision) override;
};
