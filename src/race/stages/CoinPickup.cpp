/*
 * Runs a coin from its first model to its removal. During play, each tick first pulls the coin
 * toward the player if the magnet reaches it, then checks for beans close by along z, and only
 * then asks the physics what touches it. The first collider returned decides who is credited, and
 * the coin is destroyed. ShowModel swaps between the default and event looks, and alivePickups is
 * a count shared by all coins.
 */
#include "race/stages/CoinPickup.h"

#include "engine/audio/Audio.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/Fields.h"
#include "events/ThemedEventManager.h"
#include "foundation/Consts.h"
#include "foundation/Helpers.h"
#include "foundation/ManagersMaster.h"
#include "foundation/PerformBehavioursWithStackTrace.h"
#include "progression/callouts/ActionCalloutManager.h"
#include "race/GameManager.h"
#include "race/bean/RagdollHelper.h"
#include "race/effects/FXMaster.h"
#include "race/effects/FeedbackEffects.h"
#include "race/racers/Player.h"
#include "ui/audio/AudioFilesSelectionManager.h"

REGISTER_TYPE(CoinPickup);

namespace {

constexpr float kPickupRadius = 0.5f;
constexpr int kCollectors =
    1 << Consts::playerLayerIndex | 1 << Consts::ragdollIndex | 1 << Consts::trippableRagdollLayerIndex;

}  // namespace

void CoinPickup::PickupObject::Describe(Fields<PickupObject>& fields) { FIELDS(pickupType, pickupObject); }

void CoinPickup::Describe(Fields<CoinPickup>& fields) {
    FIELDS(defaultPickupType, pickups, coinParent, coinValue, maxTimeBetweenCoinPickupsForAudioPitch, lerpCutoff,
           maxMagnetSpeed);
}

void CoinPickup::OnFirstFrame() {
    // OnDestroyed subtracts isCounted, so a coin destroyed before its first frame, which never
    // entered the count, takes nothing off it.
    ++alivePickups;
    isCounted = true;
}

void CoinPickup::SetPickupToEventCoin() {
    // With several events running, the first in the list chooses the model.
    if (const auto& events = ThemedEventManager::CurrentEvents(); !events.empty()) ShowModel(events.front());
}

void CoinPickup::ShowModel(ThemedEventTypes type) {
    activePickupType = type;
    const auto model = std::ranges::find(pickups, type, &PickupObject::pickupType);
    // Each type's model is placed once and from then on only shown or hidden, so switching back
    // and forth makes no copies.
    if (model != pickups.end() && model->pickupObject && !pickupObjects.contains(type))
        pickupObjects[type] = model->pickupObject->Place(coinParent.Get());
    for (const auto& [modelType, object] : pickupObjects) object->SetActive(modelType == activePickupType);
}

void CoinPickup::Tick() {
    if (GameManager::state != GameManager::State::Gameplay) return;
    const Player& player = *ManagersMaster::Player;
    // The pull scales the speed: at 0.5, with maxMagnetSpeed 15 and a frame of 0.02 s, the coin
    // moves 0.5 * 15 * 0.02 = 0.15 metres.
    if (const float pull = player.GetCoinMagnetAttenuation(Owner().Position()); pull > 0)
        Owner().SetPosition(
            MoveTowards(Owner().Position(), player.Owner().Position(), pull * maxMagnetSpeed * Time::Delta()));

    if (!IsAnyoneNear()) return;
    const auto touching =
        Physics::OverlapSphere(Owner().Position(), kPickupRadius, kCollectors, Physics::Zones::Include);
    if (!touching.empty()) PickUpCoin(*touching.front());
}

// Most coins are nowhere near a bean, and need not trouble the physics every frame.
bool CoinPickup::IsAnyoneNear() const {
    constexpr float kBeanReach = 2.5f;
    // Only z is compared, so a bean far off to the side passes too, and the overlap test settles
    // it. The reach is much larger than kPickupRadius because a limb can touch the coin while the
    // hips are still some way off.
    return std::ranges::any_of(Character::activeCharacters, [z = Owner().Position().z](Ref<Character> racer) {
        return std::abs(racer->ragdollHelper->hips->Position().z - z) < kBeanReach;
    });
}

void CoinPickup::PickUpCoin(const Collider& collider) {
    ManagersMaster::FeedbackEffectsManager()->Play(FeedbackEffects::FeedbackTypes::CollectCoin);
    Player& player = *ManagersMaster::Player;
    // A tumbling bean's limbs have bodies of their own, and collect for it all the same.
    const Character* collector = collider.Owner().FindInParents<Character>();
    if (collector == &player) {
        // Rounded up, so a fraction is paid as a whole coin: coinValue 1 at a multiplier of 1.25
        // gives 2. The round's counter below still rises by one, as it counts pickups and not
        // their worth.
        const int coins = static_cast<int>(std::ceil(Helpers::GetTotalCoinMultiplier() * coinValue));
        ManagersMaster::ActionCalloutManager()->RequestActionCallout(GoalTypes::CollectCoins, coins);
        ++player.coinsCollectedThisRound;
        ManagersMaster::AudioFilesSelectionManager()->PlayRandomAudio(AudioSoundRelationType::SFX_PickupCoin);
    } else if (collector) {
        ++player.botCoinsCollectedThisRound;
    }
    // Also reached when the collider belongs to no Character: the coin then goes without credit to
    // anyone.
    RemovePickup();
}

void CoinPickup::RemovePickup() {
    FXMaster::EmitFX(FXTypes::CollectedCoin, Owner().Position());
    PerformBehavioursWithStackTrace::Destroy(Owner());
}

void CoinPickup::CoinSound() const {
    AudioFilesSelectionManager& sounds = *ManagersMaster::AudioFilesSelectionManager();
    const auto id = sounds.GetFirstAudioIdOrDefault(AudioSoundRelationType::SFX_PickupCoin);
    // The time is shared by all coins, so a run carries over from one to the next. With the limit
    // at 1, a gap of 0.4 s continues the sequence and one of 1.5 s restarts it, before the note
    // below is played.
    if (id && Time::Now() - lastCoinPickupTime > maxTimeBetweenCoinPickupsForAudioPitch) Audio::RestartSequence(*id);
    sounds.PlayAudio(AudioSoundRelationType::SFX_PickupCoin);
    lastCoinPickupTime = Time::Now();
}
