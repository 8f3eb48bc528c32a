#include "race/bean/Character.h"

#include "engine/physics/Rigidbody.h"
#include "foundation/ManagersMaster.h"
#include "foundation/SavedAnimCurve.h"
#include "race/GameManager.h"
#include "race/bean/RagdollHelper.h"
#include "race/racers/Player.h"
#include "race/stages/PlayerCannon.h"

namespace {

constexpr float kLoadingTime = 0.5f;
constexpr float kPullToPath = 0.1f;  // The share of its way there that the ragdoll goes each frame.

}  // namespace

void Character::EnterCannon(PlayerCannon& cannon) {
    if (state != State::Cannon) StartMishap(LaunchFromCannon(cannon));
}

Routine Character::LaunchFromCannon(Ref<PlayerCannon> cannon) {
    state = State::Cannon;
    // Still getting up, it could not go limp for the flight, and so would never get up from the landing.
    if (ragdollHelper->state == RagdollHelper::RagdollState::blendToAnim) ragdollHelper->Reset();
    artContainer->SetActive(false);
    co_await Seconds(kLoadingTime);

    artContainer->SetActive(true);
    cannon->full = false;
    EnterRagdoll(true, Vec3(0), {}, false, {});
    ragdollHelper->SetGravity(false);

    const float start = Time::Now();
    const Vec3 from = cannon->Owner().Position(), to = cannon->target->Position();
    while (Time::Now() < start + cannon->launchDuration + cannon->postLaunchDuration) {
        const float progress = (Time::Now() - start) / cannon->launchDuration;
        SetToPosition(LerpUnclamped(from, to, progress) + kUp * cannon->launchHeight->Evaluate(progress), false);
        // By the hips, which bring the limbs along: pulled one by one, those would vanish into the body.
        ragdollHelper->hips->SetPosition(Lerp(ragdollHelper->hips->Position(), position, kPullToPath));
        co_await NextFrame();
    }

    for (const Ref<Rigidbody> limb : ragdollHelper->rigidBodies) limb->SetVelocity(Vec3(0));
    ragdollHelper->SetGravity(true);
    isPlayingRunAnim = false;
    if (cannon->finishesGame) co_return FinishByCannon();
    while (!IsRagdollOnGround()) co_await NextFrame();
    ExitRagdoll();
}

void Character::FinishByCannon() {
    OnReachFinish(false);
    if (GameManager::state != GameManager::State::Gameplay) return;
    if (isPlayer())
        GameManager::OnReachedFinish();
    else if (placement == GameManager::lastPossiblePlacePlacement() &&
             ManagersMaster::Player->placement == GameManager::eliminationPlacement())
        GameManager::OnEliminated();
}
