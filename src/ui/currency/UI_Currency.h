#pragma once

#include "ui/panels/Panel.h"

/// The coin counter at the top of the screen.
class UI_Currency final : public Panel {
public:
    Ref<SceneObject> currencyTarget;  ///< Where flying coins land.
    Bindings onPieceLanded;

    static void Describe(Fields<UI_Currency>& fields);
};
