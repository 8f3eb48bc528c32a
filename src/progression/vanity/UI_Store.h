#pragma once

#include "ui/panels/Panel.h"

// TODO
class UI_Store final : public Panel {
public:
    enum class StoreEntryType {
        Default,
        CameFromReopenChestFailure,
        CameFromGoalsRushOrSkipFailure,
        CameFromEventExtensionFailure,
    };

    static inline StoreEntryType storeEntryType = StoreEntryType::Default;
};
