#pragma once

#include "ui/panels/Panel.h"

class UI_Vanity final : public Panel {
public:
    static inline Ref<UI_Vanity> instance;

    bool HasNewUncheckedCosmetic() const { return false; }  // TODO
};
