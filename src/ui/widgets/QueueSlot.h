#pragma once

#include "engine/canvas/Area.h"

/// Lines something up by its object's rank among its active siblings, and glides when that rank changes.
class QueueSlot final : public Component {
public:
    Ref<Area> moved;            ///< On this object or below it.
    Vec2 step{0};               ///< Canvas units from one slot to the next.
    float briskness = 14;       ///< Per second of real time.
    bool glides = true;         ///< Otherwise it takes a new slot at once.
    bool joinsAtFront = false;  ///< On activation, it pushes the others on.

    static void Describe(Fields<QueueSlot>& fields);

    void OnActivated() override;
    void LateTick() override;

private:
    Vec2 Slot() const;
};
