#pragma once

#include "engine/scene/Component.h"

class CoinText final : public Component {
public:
    static void UpdateAllCoinText() {}  // TODO
};
