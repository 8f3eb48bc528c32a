#pragma once

#include "core/Math.h"
#include "engine/scene/Component.h"
#include "foundation/InstanceId.h"

class CoinPickup;
class Data;
class FinishLine;

/// One bot's route: waypoints `[x, z]` from the start to the finish. A bot sets off for the second one.
struct AIPath {
    std::vector<Vec2> path;

    void ReadFrom(const Data& data, SceneObject* owner);
};

/// The root of a stage.
class Level final : public Component {
public:
    std::vector<Ref<SceneObject>> botStarts;  ///< By bot index, wrapping round.
    std::vector<AIPath> paths;                ///< Likewise.
    std::vector<Ref<CoinPickup>> coins;
    Ref<FinishLine> finishLine;

    static void Describe(Fields<Level>& fields);

    /// Readies the coins, the finish and its numbers for a round.
    void SetTrackActive();
    void SetToEventCoins();
    void SetToDefaultCoins();

    void OnCreated() override;
    void Tick() override;

private:
    InstanceId eventGoalInstanceId;  ///< The goal for which the coins are an event's.
};
