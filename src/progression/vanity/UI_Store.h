#pragma once

#include "ui/panels/Panel.h"

class ScrollView;

/// Where the timed chests wait, and where a player who is short of coins is sent.
class UI_Store final : public Panel {
public:
    enum class StoreEntryType {
        Default,
        CameFromReopenChestFailure,
        CameFromGoalsRushOrSkipFailure,
        CameFromEventExtensionFailure,
    };

    static inline Ref<UI_Store> instance;
    static inline StoreEntryType storeEntryType = StoreEntryType::Default;
    /// Runs once, at the next close. Whoever sets it brings on the next screen, in place of the main menu.
    static inline std::function<void()> onStoreClosed;

    Ref<ScrollView> storeScroll;
    Ref<SceneObject> chestsHeaderObj, chestsLayout;

    static void Describe(Fields<UI_Store>& fields);

    /// False, with nothing done, until the first race has been won.
    static bool OpenStore(StoreEntryType entryType);
    static void OpenStoreWithNoChests(StoreEntryType entryType);
    static void CloseStore();
    void OnBackButtonPressed();

    void OnCreated() override { instance = this; }

private:
    void Open(StoreEntryType entryType, bool withChests);
    void SetChestsShown(bool shown);
    void EnablePanel() override;
    void DisablePanel() override;
};
