/*
 * Declares a component that answers particle hits by placing decals from a shared pool.
 */
#pragma once

#include "core/Math.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Component.h"

class DecalPool;
class ParticleSystem;
class Template;

/// Leaves a mark wherever one of a system's particles lands.
class SpawnDecalOnFXCollision final : public Component {
public:
    AssetRef<Template> decalTemplate;
    Ref<ParticleSystem> system;
    std::string decalPoolName;

    static void Describe(Fields<SpawnDecalOnFXCollision>& fields);

    void OnCreated() override;
    void OnParticleHit(SceneObject& other) override;

private:
    void LeaveMark(Vec3 point);

    // Null until OnCreated has run, so LeaveMark must not be called earlier. The pool is found by
    // name and not owned here.
    DecalPool* pool = nullptr;
};
