#pragma once

#include "engine/scene/SceneObject.h"
#include "events/ThemedEventTypes.h"
#include "progression/inventory/InventoryManager.h"

class EventRewardEntry;
class Image;
class Slider;
class SuperButton;
class Text;
class UILocLabelBase;

/// One event's page of the summary: a bar for each of its currencies climbs from the balance last shown to the
/// balance now, a rung at a time, and the prize of each rung crossed is handed over on the way.
class EventSummaryEntry final : public Component {
public:
    enum class State { Idle, Filling, RewardMoment, OpeningChest };
    using RewardResult = InventoryManager::RewardResult;

    /// The parts that show one currency.
    struct CurrencyObjects {
        Ref<Slider> slider;
        Ref<Text> labelCurrent, labelNextRewardAt;
        Ref<SceneObject> rewardRoot;  ///< Takes a prize card for each rung.
        Ref<Image> nextRewardToClaimImg;
        std::vector<Ref<Image>> currencyIcons;
        Ref<UILocLabelBase> instructionsText;  ///< Its one substitute is the currency's name.
        Ref<Text> majorPrizeProgressCurrent, majorPrizeProgressRequired;
        std::vector<Ref<EventRewardEntry>> rewardElements;

        static void Describe(Fields<CurrencyObjects>& fields);
    };

    /// Where one bar is, and where it is going.
    struct BarFillData {
        CurrencyTypes currency = CurrencyTypes::Coins;
        float fromCurrency = 0, toCurrency = 0, currentCurrency = 0;
        float prevRewardCurrency = 0, nextRewardCurrency = 0;  ///< 0 for none.
        int currencyRewardLevel = 0;
        int maximumCurrencyAmount = 0;
        std::vector<RewardResult> rewards;  ///< Granted, and not yet shown.
    };

    struct EventRewardChanges {
        int fromValue = 0, toValue = 0;
        std::vector<RewardResult> rewards;
    };

    Ref<SuperButton> transitionToGoalsExitButton;  ///< Shown once the bars are at rest. Bind it to Close.
    std::vector<CurrencyObjects> currencyObjects;  ///< In the order of the event's currencies.
    Ref<Text> remainingDaysText;
    Ref<UILocLabelBase> eventChapterFlavourText;  ///< Optional.
    float fillBarTime = 0.8f;                     ///< Seconds of one step of a bar.
    float preRewardTime = 0.4f;                   ///< Seconds between a step and its prizes.
    std::vector<Ref<SceneObject>> objsToHideWhenEverythingUnlocked, objsToShowWhenEverythingUnlocked;
    ThemedEventTypes eventType = ThemedEventTypes::Default;

    static void Describe(Fields<EventSummaryEntry>& fields);

    /// Takes the prizes of `changes` that belong to the event's currencies. `closeAction` runs at Close.
    void Show(ThemedEventTypes themedEvent, InventoryManager::CurrencyChanges& changes,
              std::function<void()> closeAction);
    void Close();

    State GetState() const { return state; }
    const std::vector<BarFillData>& Bars() const { return data; }

    void Tick() override;

private:
    void RefreshCurrencyData(InventoryManager::CurrencyChanges& changes);
    bool RefreshNextReward(BarFillData& bar);
    void RefreshRewards();
    void RefreshRemainingTime();
    CurrencyObjects* GetCurrencyObject(CurrencyTypes currency);

    void SetState(State newState);
    float StateTime() const { return Time::Now() - stateTimestamp; }
    void SetFillProgress(float ratio);
    void EnterFilling();
    bool ShouldFill() const;
    void EnterOpeningChest();
    void QueueChestOpen(size_t index);

    std::vector<BarFillData> data;  ///< In the order of the event's currencies.
    float stateTimestamp = 0;
    State state = State::Idle;
    std::function<void()> closeAction;
};
