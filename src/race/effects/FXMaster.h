#pragma once

#include "core/Color.h"
#include "engine/resources/Template.h"
#include "race/effects/FXTypes.h"

#include <map>

class FxTransformFollow;
class PFXRecolour;
class ParticleSystem;

/// One ready-made copy of an effect.
struct FXPoolObject {
    Ref<SceneObject> gameObj;
    Ref<ParticleSystem> pfx;
    Ref<PFXRecolour> recolour;
    Ref<FxTransformFollow> fxTransformFollow;

    explicit FXPoolObject(SceneObject& object);
    bool isPFX() const { return static_cast<bool>(pfx); }
};

/// A ring of copies of one effect. A burst larger than the ring cuts the oldest short.
struct FXPool {
    FXTypes fXType = FXTypes::None;
    AssetRef<Template> template_;
    int poolSize = 10;
    bool followsTarget = false;

    int currentIndex = 0;
    std::vector<FXPoolObject> objects;

    static void Describe(Fields<FXPool>& fields);
};

/// Keeps every short-lived effect ready, so that none is made during play.
class FXMaster final : public Component {
public:
    std::vector<FXPool> pools;

    static void Describe(Fields<FXMaster>& fields);

    /// Restarts the next copy of an effect there, and returns it; null for a type without a pool.
    static SceneObject* EmitFX(FXTypes type, Vec3 position, std::span<const Color> colours = {},
                               Ref<SceneObject> follow = {}, std::optional<Quat> rotation = {});

    void OnFirstFrame() override;

private:
    void MakePool(FXPool& pool);

    static inline std::map<FXTypes, int> fxDict;  ///< Indexes into `pools`.
};

/// Keeps an effect on a moving object without making it that object's child.
class FxTransformFollow final : public Component {
public:
    void SetTarget(Ref<SceneObject> target) { followTarget = target; }
    void LateTick() override;

private:
    Ref<SceneObject> followTarget;
};
