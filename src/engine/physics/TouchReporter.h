#pragma once

#include "engine/physics/Simulation.h"

#include <vector>

/// Turns the touches of one step after another into enter, stay and exit callbacks.
class TouchReporter {
public:
    enum class Kind { Contacts, Zones };

    explicit TouchReporter(Kind kind) : kind_(kind) {}

    /// The callbacks may do anything to the scene. A collider that one of them switches off begins no more touches.
    void Report(std::span<const ColliderTouch> touches);

private:
    enum class Phase { Enter, Stay, Exit };
    using Pair = std::pair<int64_t, int64_t>;  ///< The Order of both colliders, so that every run reports alike.
    using Touches = std::vector<std::pair<Pair, ColliderTouch>>;  ///< In the order of their pairs, each pair once.

    void TellBoth(const ColliderTouch& touch, Phase phase) const;
    void Tell(Collider& own, const Collision& collision, Phase phase) const;

    Kind kind_;
    Touches touching_;
    Touches before_, now_;  ///< Only while reporting, and kept for their room.
};
