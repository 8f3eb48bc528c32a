/*
 * Splits an earned amount into pieces and queues them; each tick launches the pieces that are due
 * and then moves those in flight. Spawn fixes the start, target and random shape of a piece when
 * it is queued. The piece then passes from spawnQueue to flyouts and, on landing, to
 * unusedFlyouts, from where its coin object is taken again. OnCreated has to fill flyoutTemplates
 * before the first launch.
 */
#include "ui/currency/FlyoutManager.h"

#include "core/Random.h"
#include "engine/render/Camera.h"
#include "engine/resources/Fields.h"
#include "progression/inventory/InventoryManager.h"
#include "race/camera/GameCamera.h"
#include "race/effects/FXMaster.h"
#include "ui/currency/FlyoutCurrencyHelper.h"
#include "ui/currency/UI_Currency.h"
#include "ui/panels/UIManager.h"

REGISTER_TYPE(FlyoutManager);

namespace {

Vec3 OnInterface(Vec3 point, SpawnSpace space) {
    if (space == SpawnSpace::UI) return point;
    // The viewport is what the two cameras have in common: the point keeps its place on screen
    // while it passes from the game camera's world to the interface camera's.
    return UIManager::instance->cameraUI->ViewportToWorld(GameCamera::instance->camera->WorldToViewport(point));
}

Vec3 CounterPosition() { return UIManager::CurrencyPanel()->currencyTarget->Position(); }

}  // namespace

void FlyoutManager::FlyoutTemplates::Describe(Fields<FlyoutTemplates>& fields) {
    FIELDS(type);
    fields.Add<&FlyoutTemplates::template_>("template");
}

void FlyoutManager::Describe(Fields<FlyoutManager>& fields) {
    FIELDS(flyoutTimeMin, flyoutTimeMax, timeBetweenCoins, maxCoins, templates, curveAmplitudeMin, curveAmplitudeMax,
           squiggleFrequencyMin, squiggleFrequencyMax, squiggleAmplitudeMin, squiggleAmplitudeMax, collectFX);
}

void FlyoutManager::OnCreated() {
    instance = this;
    // On a repeated currency emplace would quietly keep the first template, so its result is
    // checked and a duplicate throws.
    for (const FlyoutTemplates& entry : templates)
        if (!flyoutTemplates.emplace(entry.type, entry.template_).second)
            throw std::runtime_error(fmt::format("There are two flyout templates for {}", EnumName(entry.type)));
}

void FlyoutManager::Spawn(CurrencyTypes type, Vec3 start, SpawnSpace spawnSpace, int amount, FlyoutAnim anim,
                          std::optional<SpawnSpace> targetPosSpace, std::optional<Vec3> targetFlyToPosition,
                          GoalTypes goalType) {
    const Vec3 from = OnInterface(start, spawnSpace);
    // A target given without a space is taken as an interface point.
    const Vec3 to = targetFlyToPosition ? OnInterface(*targetFlyToPosition, targetPosSpace.value_or(SpawnSpace::UI))
                                        : CounterPosition();
    // An amount of 0 or less gives no pieces, so the division in the loop is not reached.
    const int pieces = std::min(amount, maxCoins);
    for (int i = 0; i < pieces; ++i) {
        // The last piece takes the remainder: 250 with maxCoins at 100 makes 99 pieces of 2 and
        // one of 52.
        const int share = amount / pieces;
        spawnQueue.push_back({.type = type,
                              .value = i + 1 < pieces ? share : amount - share * i,
                              .start = from,
                              .target = to,
                              .anim = anim,
                              .duration = Random.Range(flyoutTimeMin, flyoutTimeMax),
                              .curveAmplitude = Random.Range(curveAmplitudeMin, curveAmplitudeMax),
                              .squiggleAmp = Random.Range(squiggleAmplitudeMin, squiggleAmplitudeMax),
                              .squiggleFreq = Random.Range(squiggleFrequencyMin, squiggleFrequencyMax),
                              .goalType = goalType});
    }
}

void FlyoutManager::ForfeitPendingValue() {
    for (FlyoutData& piece : spawnQueue) piece.value = 0;
    for (Flyout& piece : flyouts) piece.value = 0;
}

void FlyoutManager::Tick() {
    LaunchDuePieces();
    MovePieces();
}

void FlyoutManager::LaunchDuePieces() {
    if (!spawnQueue.empty()) spawnCooldown -= Time::Delta();
    // Several pieces can leave in one frame, which keeps the rate independent of the frame rate:
    // with 0.05 between coins, a cooldown of -0.12 launches three and ends at 0.03.
    while (!spawnQueue.empty() && spawnCooldown < 0) {
        const FlyoutData& next = spawnQueue.front();
        // A currency without a template makes at() throw.
        Flyout* flyout = GetOrCreateFlyout(*flyoutTemplates.at(next.type), next.type, next.goalType);
        if (!flyout) {
            // Drops the time owed while there was no room, so that no burst of launches follows
            // when there is.
            spawnCooldown = 0;
            return;
        }
        // next refers to the front of the queue, so it has to be copied into the flyout before the
        // pop.
        flyout->StartFlyout(next);
        spawnQueue.pop_front();
        spawnCooldown += timeBetweenCoins;
    }
}

Flyout* FlyoutManager::GetOrCreateFlyout(const Template& pieceTemplate, CurrencyTypes type, GoalTypes goalType) {
    if (std::ssize(flyouts) >= maxCoins && unusedFlyouts.empty()) return nullptr;

    Flyout& flyout = flyouts.emplace_back();
    // A landed entry keeps its type, and its coin came from that currency's template, so it is
    // matched by type.
    if (const auto unused = std::ranges::find(unusedFlyouts, type, &Flyout::type); unused != unusedFlyouts.end()) {
        flyout.coin = unused->coin;
        unusedFlyouts.erase(unused);
    } else {
        flyout.coin = pieceTemplate.Place(&Owner());
    }
    if (auto* helper = flyout.coin->Find<FlyoutCurrencyHelper>())
        helper->RefreshCoin(goalType == GoalTypes::CollectCoins);
    flyout.coin->SetActive(true);
    return &flyout;
}

void FlyoutManager::MovePieces() {
    // Runs backwards, so erasing piece i shifts just the ones already visited.
    for (int i = std::ssize(flyouts) - 1; i >= 0; --i) {
        if (!UpdateFlyout(Time::Delta(), flyouts[i])) continue;
        // Copied before the erase, which removes the original; landed refers to the copy in the
        // pool.
        const Flyout& landed = unusedFlyouts.emplace_back(flyouts[i]);
        flyouts.erase(flyouts.begin() + i);
        landed.coin->SetActive(false);
        FXMaster::EmitFX(collectFX, CounterPosition());
        UIManager::CurrencyPanel()->onPieceLanded();
        InventoryManager::AddCurrency(landed.type, landed.value, InventoryManager::UpdateCurrencyMode::VisuallyOnly);
    }
}

bool FlyoutManager::UpdateFlyout(float deltaTime, Flyout& flyout) const {
    flyout.time += deltaTime;
    const float progress = flyout.time / flyout.duration;
    // A Burst piece is not moved here, but its time still runs, so it lands after its duration
    // like the others.
    if (flyout.anim != FlyoutAnim::Burst) flyout.coin->SetPosition(flyout.PositionAt(progress));
    return progress >= 1;
}
