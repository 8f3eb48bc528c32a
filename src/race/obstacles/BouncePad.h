#pragma once

#include "core/Math.h"
#include "engine/scene/Component.h"

class Animator;
class Character;

/// A zone that launches whatever enters it. Forces are impulses, along the world's axes.
class BouncePad final : public Component {
public:
    Vec3 lowerBodyForce{0}, upperBodyForce{0};  ///< On each limb.
    float maxSpeedMultiplier = 1;               ///< On both, for a bean at full speed.
    Vec3 nonCharacterForce{0};
    Ref<Animator> animator;                    ///< Optional. Gets "Jiggle".
    bool useInputSpeedInsteadOfSpeed = false;  ///< The player's finger then sets every bean's launch.

    static void Describe(Fields<BouncePad>& fields);
    void OnZoneEnter(Collider& other) override;

private:
    void Launch(Character& bean);
    /// 0 at rest, and 1 at full speed.
    float Haste(const Character& bean) const;
};
