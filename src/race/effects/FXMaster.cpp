/*
 * Builds rings of inactive effect copies on the first frame and hands them out by type. EmitFX
 * finds the pool through fxDict, advances its ring, then resets, places and restarts that copy.
 * Nothing is returned to a pool: a copy is simply taken again when its turn comes.
 */
#include "race/effects/FXMaster.h"

#include "engine/effects/ParticleSystem.h"
#include "engine/resources/Fields.h"
#include "foundation/Helpers.h"
#include "foundation/ManagersMaster.h"
#include "race/effects/PFXRecolour.h"

REGISTER_TYPE(FXMaster);
REGISTER_TYPE(FxTransformFollow);

FXPoolObject::FXPoolObject(SceneObject& object)
    : gameObj(object), pfx(object.Find<ParticleSystem>()), recolour(object.Find<PFXRecolour>()),
      fxTransformFollow(object.Add<FxTransformFollow>()) {}

void FXPool::Describe(Fields<FXPool>& fields) {
    fields.Add<&FXPool::template_>("template");
    FIELDS(fXType, poolSize, followsTarget);
}

void FXMaster::Describe(Fields<FXMaster>& fields) { FIELDS(pools); }

void FXMaster::OnFirstFrame() {
    // The map is static and outlives the component, so indexes from an earlier one must go first.
    fxDict.clear();
    for (int i = 0; i < std::ssize(pools); ++i) {
        MakePool(pools[i]);
        // The first pool of a type keeps its place in the map; EmitFX does not reach a second.
        if (!fxDict.emplace(pools[i].fXType, i).second)
            Log::Error("There are two pools of {}", EnumName(pools[i].fXType));
    }
}

void FXMaster::MakePool(FXPool& pool) {
    for (int i = 0; i < pool.poolSize; ++i)
        pool.objects.emplace_back(pool.template_->Place(&Owner())).gameObj->SetActive(false);
}

SceneObject* FXMaster::EmitFX(FXTypes type, Vec3 position, std::span<const Color> colours, Ref<SceneObject> follow,
                              std::optional<Quat> rotation) {
    const auto index = fxDict.find(type);
    if (index == fxDict.end()) return nullptr;
    FXPool& pool = ManagersMaster::FXMaster()->pools[index->second];
    if (pool.objects.empty()) return nullptr;  // A pool sized 0 in the editor.
    // The index moves before use: a new ring of 3 hands out 1, 2, 0, then 1 again.
    pool.currentIndex = (pool.currentIndex + 1) % std::ssize(pool.objects);
    const FXPoolObject& effect = pool.objects[pool.currentIndex];
    SceneObject& object = *effect.gameObj;

    // Whoever had this copy last may have dressed it for the podium.
    const SceneObject& authored = pool.template_->Peek();
    object.SetLocalScale(authored.LocalScale());
    if (object.Layer() != authored.Layer()) Helpers::SetLayerRecursively(object, authored.Layer(), true);

    // Switching off, moving and switching on restarts a copy that may still be playing, already at
    // its new place.
    object.SetActive(false);
    object.SetPose(position, rotation.value_or(object.Rotation()));
    // Passing null also releases whatever this copy followed last time.
    effect.fxTransformFollow->SetTarget(pool.followsTarget ? follow : nullptr);
    object.SetActive(true);
    if (effect.recolour) effect.recolour->Recolour(colours);
    return &object;
}

void FxTransformFollow::LateTick() {
    if (followTarget) Owner().SetPose(followTarget->Position(), followTarget->Rotation());
}
