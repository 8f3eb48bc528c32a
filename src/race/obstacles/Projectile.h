#pragma once

#include "core/Math.h"
#include "engine/scene/Component.h"
#include "events/palettes/EnvironmentColorPaletteScriptable.h"

class Rigidbody;

/// What a launcher shoots. What it does to a bean is up to its tag and its other components.
class Projectile final : public Component {
public:
    float launchForce = 0;  ///< An impulse.
    Ref<Rigidbody> rigidbody;
    float duration = 0;        ///< Seconds until it breaks by itself.
    int impactsToDestroy = 2;  ///< The contacts that it survives.
    bool removeOnWallImpact = true;
    std::vector<MaterialIndex> fxColourIndices;

    static void Describe(Fields<Projectile>& fields);

    void Launch(Vec3 dir);
    /// Bursts, and goes back to its launcher's pool.
    void Remove();

    void OnActivated() override;
    void Tick() override;
    void OnContactEnter(const Collision& collision) override;

private:
    float endTime = 0;
    int impacts = 0;
};
