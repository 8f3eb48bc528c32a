#pragma once

#include "engine/resources/Resources.h"
#include "race/effects/FXTypes.h"
#include "ui/currency/Flyout.h"

#include <deque>
#include <map>
#include <optional>

class Template;

/// Flies earned currency to the counter, piece by piece. Each landing raises the shown balance, never the saved one.
class FlyoutManager final : public Component {
public:
    struct FlyoutTemplates {
        CurrencyTypes type = CurrencyTypes::Coins;
        AssetRef<Template> template_;

        static void Describe(Fields<FlyoutTemplates>& fields);
    };

    static inline Ref<FlyoutManager> instance;

    float flyoutTimeMin = 0, flyoutTimeMax = 0;  ///< Seconds.
    float timeBetweenCoins = 0.05f;              ///< Seconds.
    int maxCoins = 100;                          ///< The most pieces in one stream, and in the air at once.
    std::vector<FlyoutTemplates> templates;      ///< One for each currency.
    float curveAmplitudeMin = 0, curveAmplitudeMax = 0;
    float squiggleFrequencyMin = 0, squiggleFrequencyMax = 0;
    float squiggleAmplitudeMin = 0, squiggleAmplitudeMax = 0;
    FXTypes collectFX = FXTypes::None;

    static void Describe(Fields<FlyoutManager>& fields);

    /// Queues pieces whose values add up to `amount`. Without a target they fly to the currency bar.
    void Spawn(CurrencyTypes type, Vec3 start, SpawnSpace spawnSpace, int amount, FlyoutAnim anim,
               std::optional<SpawnSpace> targetPosSpace, std::optional<Vec3> targetFlyToPosition, GoalTypes goalType);
    /// Moves a piece on, and tells whether it has arrived.
    bool UpdateFlyout(float deltaTime, Flyout& flyout) const;
    /// The shown balances have caught up by other means: the pieces on their way fly on, but are worth nothing.
    void ForfeitPendingValue();

    void OnCreated() override;
    void Tick() override;

private:
    void LaunchDuePieces();
    void MovePieces();
    /// Null while too many are in the air.
    Flyout* GetOrCreateFlyout(const Template& pieceTemplate, CurrencyTypes type, GoalTypes goalType);

    std::deque<FlyoutData> spawnQueue;
    std::vector<Flyout> flyouts;
    std::vector<Flyout> unusedFlyouts;
    std::map<CurrencyTypes, AssetRef<Template>> flyoutTemplates;
    float spawnCooldown = 0;
};
