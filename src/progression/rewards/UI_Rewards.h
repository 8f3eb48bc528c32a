#pragma once

#include "progression/inventory/RewardResult.h"
#include "ui/panels/Panel.h"

class UI_Rewards final : public Panel {
public:
    static inline Ref<UI_Rewards> instance;

    static void ShowReward(const InventoryManager::RewardResult&, std::function<void()> claimed) { claimed(); }  // TODO
    void BundleIntroFinishedNotify() {}                                                                          // TODO
    void BundleOpenedNotify() {}                                                                                 // TODO
};
