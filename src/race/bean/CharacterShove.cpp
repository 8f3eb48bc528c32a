/*
 * Lets a running bean push a rival over. Run calls LookForShove while the bean is in NotShoving;
 * the first fitting rival starts DelayedShove, which raises an arm, lands the push through the
 * rival's Stun and then waits out a cooldown. shoveState guards the whole course, so a new shove
 * waits until the last one is over.
 */
#include "race/bean/Character.h"

#include "engine/animation/ArmSolver.h"
#include "foundation/ManagersMaster.h"
#include "progression/callouts/ActionCalloutManager.h"
#include "progression/training/UpgradeComponent.h"
#include "race/GameManager.h"
#include "race/bean/RagdollHelper.h"
#include "race/racers/Player.h"
#include "ui/audio/AudioFilesSelectionManager.h"

namespace {

bool MayBeShoved(const Character& bean) {
    return bean.state == Character::State::Alive && bean.shoveState != Character::ShoveState::Shoving &&
           !(bean.hasFinished && bean.isPlayer());
}

}  // namespace

void Character::LookForShove() {
    if (Time::Now() < GameManager::stateStartTime + shoveMatchStartDelay) return;
    // A bean without input has a zero direction, so the dot product below is 0 and it shoves
    // nobody.
    const Vec3 facing(targetDirection.x, 0, targetDirection.y);
    for (const Ref<Character> rival : activeCharacters) {
        if (rival == this || !MayBeShoved(*rival)) continue;
        const Vec3 toRival = rival->position - position;
        // Takes the first match in the list, not the nearest. Squared lengths are compared, so a
        // radius of 1.5 needs sqrShoveRadius to be 2.25.
        if (glm::dot(facing, toRival) >= 0.01f && SquaredLength(toRival) < sqrShoveRadius) return Shove(*rival);
    }
}

void Character::Shove(Character& target) { StartMishap(DelayedShove(target)); }

Routine Character::DelayedShove(Ref<Character> target) {
    const bool onRight = glm::dot(Owner().Right(), target->position - position) > 0;
    const Ref<ArmSolver> arm = onRight ? ragdollHelper->rightArmSolver : ragdollHelper->leftArmSolver;
    // The limbs of a bean that is knocked over in mid-shove belong to physics.
    const auto reach = [&](float weight) { arm->positionWeight = ragdollHelper->ragdolled() ? 0 : weight; };
    shoveState = ShoveState::Shoving;
    arm->SetEnabled(true);
    arm->target = target->ragdollHelper->head;

    const float start = Time::Now(), hitTime = start + shoveEntryDuration;
    while (Time::Now() < hitTime) {
        // The weight rises from 0 to 1 and falls back. With 0.2 seconds in and 0.3 out, it is 0.5
        // at 0.1 seconds, and 0.5 again at 0.35.
        reach((Time::Now() - start) / shoveEntryDuration);
        co_await NextFrame();
    }
    // The target may have been destroyed during the waits, so it is tested again; its distance is
    // not.
    if (target) LandShove(*target);
    while (Time::Now() < hitTime + shoveExitDuration) {
        reach(1 - (Time::Now() - hitTime) / shoveExitDuration);
        co_await NextFrame();
    }

    shoveState = ShoveState::OnCooldown;
    ragdollHelper->RestArms();
    co_await Seconds(shoveWait);
    shoveState = ShoveState::NotShoving;
}

void Character::LandShove(Character& target) {
    if (target.isPlayer()) {
        // The cast relies on isPlayer being true for Player objects alone.
        ++static_cast<Player&>(target).timesBotPushed;
    } else if (isPlayer()) {
        ++static_cast<Player&>(*this).timesPushedBot;
        ManagersMaster::ActionCalloutManager()->RequestActionCallout(GoalTypes::PushBean, 0);
    }

    const float launch = target.isPlayer() ? pushVPlayersLaunchForce : pushVBotsLaunchForce;
    const Vec3 push = Normalized(target.position - position) * launch * GetUpgradeMultiplier(UpgradeTypes::Attack);
    // The push goes in as upper body force, which makes EnterRagdoll tumble the bean instead of
    // somersaulting it.
    target.Stun(true, RagdollReason::Pushed, Vec3(0), push);
    ShovedCharacter(target);
    if (!isPlayer())
        ManagersMaster::AudioFilesSelectionManager()->PlayRandomSpatialAudio(
            AudioSoundRelationType::SFX_ImpactOtherPlayer, Owner());
}
