#pragma once

#include "engine/scene/Component.h"

/// A developer's button that hands out coins.
class DebugGiveCurrency final : public Component {
public:
    int amountOfCurrency = 0;

    static void Describe(Fields<DebugGiveCurrency>& fields);
    void GiveCurrency() const;
};
