/*
 * Decides whether a hazard kills a bean and plays out the death. A collision handler checks the
 * tag of what was hit and calls AttemptKill, which goes to Die or FeignDeath; after a death the
 * handler starts its own mishap, slicing or flattening. Die sets State::Dead, which turns away
 * further hits, and starts the respawn wait that leads to Reset. The mishap and the wait run side
 * by side, each on its own clock.
 */
#include "race/bean/Character.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collision.h"
#include "foundation/Consts.h"
#include "foundation/Helpers.h"
#include "foundation/ManagersMaster.h"
#include "progression/training/UpgradeManager.h"
#include "race/bean/CharacterArt.h"
#include "race/bean/RagdollHelper.h"
#include "race/effects/FXMaster.h"
#include "race/obstacles/DirectionalCutter.h"
#include "race/obstacles/PhysicsFlatten.h"
#include "ui/audio/AudioFilesSelectionManager.h"
#include "ui/screens/UI_EOR.h"

namespace {

constexpr float kHalvesFlightTime = 1;

/// The podium has a camera of its own, and beans of another size.
void SplatterOnPodium(Vec3 point, Vec3 scale) {
    SceneObject* jam = FXMaster::EmitFX(FXTypes::Blood, point);
    if (!jam) return;
    jam->SetLocalScale(scale);
    Helpers::SetLayerRecursively(*jam, Consts::menuBGIndex, true);
}

/// Width and depth trade places as the bean turns. Turning the scale as a vector would thin a slanting bean to a line.
Vec3 TurnScale(Vec3 scale, float yaw) {
    // The squared sine runs from 0 at yaw 0 to 1 at yaw 90, whichever way the bean turns. A scale
    // of (1.5, 0.1, 0.5) becomes (0.5, 0.1, 1.5) at 90 degrees and (1, 0.1, 1) at 45.
    const float sideways = std::pow(std::sin(glm::radians(yaw)), 2.0f);
    return Lerp(scale, Vec3(scale.z, scale.y, scale.x), sideways);
}

}  // namespace

void Character::SetupDeaths() {
    defaultDeath = {.ragdoll = true, .instantRecovery = true};
    cutterDeath = {};
    crusherDeath = {.forceResetRagdollOnRespawn = true};
}

// True means that the hazard won, not that the state is now Dead. Die leaves a finished or podium
// bean in its state, yet the handlers still go on to cut or flatten it.
bool Character::AttemptKill(SceneObject* source, DeathReason reason, const DeathSettings& settings) {
    if (state == State::Dead) return false;  // Limb after limb arrives at the same hazard.
    const bool dies = ShouldDie(source, reason);
    if (dies)
        Die(source, reason, settings);
    else
        FeignDeath(source, reason);
    return dies;
}

void Character::Die(SceneObject*, DeathReason, const DeathSettings& settings) {
    if (state == State::Dead || state == State::Podium) return;
    // Ignores the ragdoll cooldown, and the result is not checked: the death goes ahead even if
    // the bean cannot go limp.
    if (settings.ragdoll) EnterRagdoll(true, settings.force, {}, true, {});
    // A finished bean may go limp, but it keeps its state and gets no respawn.
    if (hasFinished) return;

    state = State::Dead;
    if (isPlayer())
        ManagersMaster::AudioFilesSelectionManager()->PlayRandomSpatialAudio(AudioSoundRelationType::SFX_PlayerDeath,
                                                                             Owner());
    // The wait must outlast whatever carries the bean off, and then switches itself off.
    respawn_ = Routines::Start(*this, DelayedRespawn(settings.instantRecovery, settings.forceResetRagdollOnRespawn),
                               Routines::Lifetime::UntilDestroyed);
}

void Character::FeignDeath(SceneObject*, DeathReason) { UpgradeManager::PlayUpgradeFX(UpgradeTypes::Luck, Owner()); }

Routine Character::DelayedRespawn(bool instantRespawn, bool forceResetRagdollOnRespawn) {
    co_await Seconds(instantRespawn ? respawnWait : instantDeathRespawnWait);
    // Checked after the wait, because the bean may have finished or been switched off in the
    // meantime.
    if (hasFinished || !Owner().IsActiveSelf()) co_return;

    respawn_ = {};  // From here on, a reset has nothing to cancel.
    Reset(true, true);
    if (!forceResetRagdollOnRespawn) co_return;
    co_await NextFrame();
    Log::Info("Force resetting transforms!");
    ragdollHelper->ForceReset();
}

void Character::Splatter(Vec3 point) const {
    FXMaster::EmitFX(FXTypes::Blood, point);
    FXMaster::EmitFX(ragdollHelper->customDeathFX, point);
}

bool Character::HandleSharpObjectCollisionEnter(const Collision& collision) {
    SceneObject& blade = collision.rigidbody->Owner();
    if (blade.tag != Consts::triggerCutTag || state == State::Dead) return false;
    const DirectionalCutter* cutter = blade.Find<DirectionalCutter>();
    // A blade without a DirectionalCutter cuts from any side.
    if (cutter && !cutter->IsCutValid(collision.point)) return false;
    if (!AttemptKill(&blade, DeathReason::Cut, cutterDeath)) return true;

    if (UI_EOR::instance && UI_EOR::instance->EORState() == UI_EOR::State::RaceAxeSwinging) {
        SplatterOnPodium(collision.point, Owner().LocalScale());
        ToggleGameplayColliders(false);  // Or the axe would sweep the halves out of the picture.
    } else {
        Splatter(collision.point);
    }
    StartMishap(SliceCharacter());
    return true;
}

Routine Character::SliceCharacter() {
    if (characterArt) characterArt->SliceCharacter();
    ManagersMaster::AudioFilesSelectionManager()->PlayRandomSpatialAudio(AudioSoundRelationType::SFX_ImpactSwingingAxe,
                                                                         Owner());
    co_await Seconds(kHalvesFlightTime);
    if (characterArt) characterArt->ResetCharacterSlice();
    // The halves are put back before the container is hidden, so they are not left lying apart
    // when the art is next shown.
    artContainer->SetActive(false);
}

bool Character::HandleFlattenCollisionEnter(const Collision& collision) {
    SceneObject& crusher = collision.rigidbody->Owner();
    if (crusher.tag != Consts::triggerFlattenTag || state == State::Dead) return false;
    const PhysicsFlatten& face = crusher.Get<PhysicsFlatten>();
    if (!AttemptKill(&crusher, DeathReason::Crushed, crusherDeath)) return false;

    // The body is made kinematic before it gets a new parent. Still simulated, it would answer to
    // forces and contacts instead of riding along with the crusher.
    rigidbody->SetKinematic(true);
    SetInterpolated(false);
    FXMaster::EmitFX(face.fxToPlayOnCrush, collision.point);
    if (face.playerAttachPoint) {
        Owner().SetParent(face.playerAttachPoint.Get());
        Owner().SetLocalPosition(Vector3Helper::WithZ(Owner().LocalPosition(), 0));
    }
    StartMishap(Flatten(face.endScale, face.flattenDuration));
    return true;
}

Routine Character::Flatten(Vec3 newScale, float duration) {
    const Vec3 endScale = TurnScale(newScale, Owner().Euler().y);
    collider->SetEnabled(false);
    Splatter(Owner().Position() + kUp);
    animator->SetEnabled(false);

    const float start = Time::Now();
    // A duration of zero skips the loop, so nothing is divided by it. With an end height of 0.1,
    // the bean is 0.55 high halfway through.
    while (Time::Now() < start + duration) {
        Owner().SetLocalScale(Lerp(Vec3(1), endScale, (Time::Now() - start) / duration));
        co_await NextFrame();
    }
    // The last pass of the loop stops short of the full duration, so the exact end scale is set
    // here.
    Owner().SetLocalScale(endScale);
}
