/*
 * Runs an event's summary page as a small state machine. Show builds one bar per currency and
 * starts Filling; Tick then leads through RewardMoment to OpeningChest, and the last prize screen
 * leads back to Filling for the next step. The loop ends when EnterFilling finds each bar at its
 * balance and goes to Idle, which brings up the exit button. The shared state is the data list:
 * SetFillProgress writes each bar's currentCurrency, and RefreshNextReward reads it to find the
 * rungs around the next step.
 */
#include "events/panels/EventSummaryEntry.h"

#include "core/Log.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Text.h"
#include "engine/resources/Fields.h"
#include "engine/resources/Template.h"
#include "events/ThemedEventManager.h"
#include "events/panels/EventRewardEntry.h"
#include "foundation/Helpers.h"
#include "progression/rewards/UI_Rewards.h"
#include "ui/localisation/LocManager.h"
#include "ui/localisation/UILocLabelBase.h"
#include "ui/panels/PanelManager.h"
#include "ui/widgets/SuperButton.h"

namespace {

using namespace ThemedEventManager;

// Rounds to the nearest whole number, while the rung lookups cut the fraction off. At 99.6 a label
// reads 100, but the lookups still use 99, so they treat a rung at 100 as reached only when the
// bar gets there.
void SetNumber(const Ref<Text>& label, float amount) {
    if (label) label->text = std::to_string(static_cast<int>(std::lround(amount)));
}

}  // namespace

REGISTER_TYPE(EventSummaryEntry);

void EventSummaryEntry::CurrencyObjects::Describe(Fields<CurrencyObjects>& fields) {
    // rewardElements is not listed, because RefreshRewards fills it at run time.
    FIELDS(slider, labelCurrent, labelNextRewardAt, rewardRoot, nextRewardToClaimImg, currencyIcons, instructionsText,
           majorPrizeProgressCurrent, majorPrizeProgressRequired);
}

void EventSummaryEntry::Describe(Fields<EventSummaryEntry>& fields) {
    FIELDS(transitionToGoalsExitButton, currencyObjects, remainingDaysText, eventChapterFlavourText, fillBarTime,
           preRewardTime, objsToHideWhenEverythingUnlocked, objsToShowWhenEverythingUnlocked, eventType);
    METHODS(Close);
}

void EventSummaryEntry::Show(ThemedEventTypes themedEvent, InventoryManager::CurrencyChanges& changes,
                             std::function<void()> onClose) {
    // Set before anything else, since the refresh methods and GetCurrencyObject all look up their
    // records by eventType.
    eventType = themedEvent;
    transitionToGoalsExitButton->Owner().SetActive(false);

    if (eventChapterFlavourText) {
        const LocIDs chapter = GetCurrentFlavourTextForGoalChapter(eventType);
        // Before the event's goals have begun there is no chapter to tell of.
        eventChapterFlavourText->Owner().SetActive(chapter != LocIDs::None);
        if (chapter != LocIDs::None) eventChapterFlavourText->SetCSVLineNo(chapter);
    }

    if (HasUnlockedAllEventRewards(eventType)) {
        for (const Ref<SceneObject>& object : objsToHideWhenEverythingUnlocked) object->SetActive(false);
        for (const Ref<SceneObject>& object : objsToShowWhenEverythingUnlocked) object->SetActive(true);
    }

    // Must come before RefreshRewards, which walks the bars built here.
    RefreshCurrencyData(changes);
    RefreshRewards();
    RefreshRemainingTime();
    // Stored before the state changes: with nothing to fill, SetState goes straight on to Idle and
    // shows the exit button within the same call.
    closeAction = std::move(onClose);
    SetState(State::Filling);
}

// The member is emptied before the action runs, so an action that calls Show again keeps the new
// closeAction it sets.
void EventSummaryEntry::Close() {
    // Once: a second press must not skip the next page.
    if (const std::function<void()> action = std::exchange(closeAction, {})) action();
}

void EventSummaryEntry::RefreshCurrencyData(InventoryManager::CurrencyChanges& changes) {
    data.clear();
    for (const AssetRef<ThemedEventCurrency>& record : GetEventCurrencysForEvent(eventType)) {
        const CurrencyTypes type = record->currencyType;
        if (CurrencyObjects* objects = GetCurrencyObject(type)) {
            const std::string name =
                LocManager::instance->Get(InventoryManager::currencySettings->GetCurrencyLocID(type));
            if (objects->instructionsText) objects->instructionsText->SetSubstituteStrings(name);
            for (const Ref<Image>& icon : objects->currencyIcons)
                icon->sprite = InventoryManager::GetCurrencySprite(type);
        }

        // A bar is added even when its currency has no widgets. It still advances and hands over
        // its prizes; only the drawing is skipped.
        BarFillData& bar = data.emplace_back(BarFillData{.currency = type});
        const auto balance = static_cast<float>(InventoryManager::GetActualCurrency(type));
        bar.toCurrency = balance;
        if (const auto change = changes.find(type); change != changes.end()) {
            // The bar starts from the amount last claimed and climbs to the balance. With 50
            // claimed and a balance of 120, it has 70 to go.
            bar.fromCurrency = bar.currentCurrency = static_cast<float>(change->second.lastClaimedAmount);
            // Taken, so that another page showing the same currency cannot hand the same prizes over again.
            bar.rewards = std::exchange(change->second.unclaimedRewards, {});
        } else {
            // No recorded change: start and end are equal, so this bar stays still and does not
            // keep ShouldFill true.
            bar.fromCurrency = bar.currentCurrency = balance;
        }
        RefreshNextReward(bar);
    }
}

// Finds the rungs on either side of the amount now shown, not of the real balance, so the bar
// advances one rung per step. Both amounts are reset first, because SetFillProgress reads a next
// amount of 0 as "no rung ahead" and then fills up to the balance.
bool EventSummaryEntry::RefreshNextReward(BarFillData& bar) {
    const int shown = static_cast<int>(bar.currentCurrency);
    bar.prevRewardCurrency = bar.nextRewardCurrency = 0;
    bar.currencyRewardLevel = GetEventRewardLevel(bar.currency, shown);
    bar.maximumCurrencyAmount = GetMaximumCurrencyRewardAmount(bar.currency);
    if (const ValueRewardPair* previous = GetPreviousEventReward(bar.currency, shown))
        bar.prevRewardCurrency = static_cast<float>(previous->amount);
    const ValueRewardPair* next = GetNextEventReward(bar.currency, shown);
    if (next) bar.nextRewardCurrency = static_cast<float>(next->amount);
    return next != nullptr;
}

// Matches cards to rungs by index: cards from an earlier call are reused and missing ones are
// placed under rewardRoot. The level comes from the bar's shown amount, so cards unlock as the bar
// advances. With 5 rungs and level 2, rungs 0 and 1 are Unlocked, rung 2 is NextPrize and rung 4
// is MajorPrize; rung 3 is not touched, which leaves a new card Hidden.
void EventSummaryEntry::RefreshRewards() {
    // Asked of the event and not of the bar, so the top card can show as Unlocked while the bar is
    // still climbing towards it.
    const bool allUnlocked = HasUnlockedAllEventRewards(eventType);
    for (const BarFillData& bar : data) {
        CurrencyObjects* objects = GetCurrencyObject(bar.currency);
        const ThemedEventCurrency* ladder = TryGetEventCurrencyData(bar.currency);
        if (!objects || !ladder) continue;

        const int rungs = static_cast<int>(ladder->rewards.size());
        for (int rung = 0; rung < rungs; ++rung) {
            if (rung < std::ssize(objects->rewardElements)) {
                objects->rewardElements[rung]->SetRewardData(ladder->rewards[rung]);
            } else {
                const AssetRef<Template> card = GetEventRewardCardEntryForEvent(eventType);
                if (!card) {
                    Log::Error("{0} does not have an {1} assigned in {2}. This must be resolved.", EnumName(eventType),
                               "EventRewardEntry", "ThemedEventSettings");
                    continue;
                }
                EventRewardEntry& entry = card->Place(objects->rewardRoot.Get()).Get<EventRewardEntry>();
                entry.SetRewardData(ladder->rewards[rung]);
                objects->rewardElements.emplace_back(entry);
            }
            if (rung >= std::ssize(objects->rewardElements)) continue;

            EventRewardEntry& entry = *objects->rewardElements[rung];
            if (rung < bar.currencyRewardLevel)
                entry.SetPrizeType(EventRewardEntry::States::Unlocked);
            else if (rung == rungs - 1)
                entry.SetPrizeType(allUnlocked ? EventRewardEntry::States::Unlocked
                                               : EventRewardEntry::States::MajorPrize);
            else if (rung == bar.currencyRewardLevel)
                entry.SetPrizeType(EventRewardEntry::States::NextPrize);
        }
    }
}

void EventSummaryEntry::RefreshRemainingTime() {
    const std::optional<TimeSpan> remaining = GetRemainingEventTime(eventType);
    if (!remaining) {
        Log::Error("Invalid event time!");
        return;
    }
    // An expired event waits at zero for the player's answer, as the end-of-event page shows it.
    if (remainingDaysText)
        remainingDaysText->text = remaining->ticks > 0 ? Helpers::TimeToDisplayString(*remaining) : "0D 0H";
}

// Finds a currency's widgets by position: the third currency record of the event uses
// currencyObjects[2], so both lists must keep the same order. An unknown currency or a list that
// is too short is logged and gives null, which callers have to check. The pointer leads into the
// vector and holds only while currencyObjects is not resized.
EventSummaryEntry::CurrencyObjects* EventSummaryEntry::GetCurrencyObject(CurrencyTypes currency) {
    const std::vector<AssetRef<ThemedEventCurrency>> records = GetEventCurrencysForEvent(eventType);
    const auto found = std::ranges::find(records, currency, [](const auto& record) { return record->currencyType; });
    if (found == records.end()) {
        Log::Error("There is a mismatch between rewards and available currency in the {0} panel. {1} is not valid.",
                   "EventSummaryEntry", EnumName(currency));
        return nullptr;
    }
    const auto index = static_cast<size_t>(found - records.begin());
    if (index >= currencyObjects.size()) {
        Log::Error("{0} has {1} currencyObjects assigned. But a Reward is looking to fill {2} at index {3}. Please add "
                   "more {4}.",
                   "EventSummaryEntry", currencyObjects.size(), "currencyObjects", index, "currencyObjects");
        return nullptr;
    }
    return &currencyObjects[index];
}

void EventSummaryEntry::SetState(State newState) {
    // Leaving Filling snaps the bars to the end of their step, whatever the last frame's ratio
    // was. This also draws the resting bars when EnterFilling goes directly to Idle.
    if (state == State::Filling) SetFillProgress(1);
    // State and timestamp are set before the entry methods, because those may call SetState again.
    // Nothing follows them here, so the innermost change stands.
    state = newState;
    stateTimestamp = Time::Now();
    if (state == State::Idle)
        transitionToGoalsExitButton->Owner().SetActive(true);
    else if (state == State::Filling)
        EnterFilling();
    else if (state == State::OpeningChest)
        EnterOpeningChest();
}

void EventSummaryEntry::SetFillProgress(float ratio) {
    ratio = Clamp01(ratio);
    for (BarFillData& bar : data) {
        // fromCurrency stays fixed for the whole climb, so after the first step the previous rung
        // takes over as the start. With a previous rung of 100, a start of 50, a next rung of 200
        // and a balance of 120, the bar runs from 100 to 120 and shows 110 at ratio 0.5.
        const float lower = std::max(bar.prevRewardCurrency, bar.fromCurrency);
        // Past the top rung the bar goes on to the balance, or it could never come to rest.
        const float upper =
            bar.nextRewardCurrency == 0 ? bar.toCurrency : std::min(bar.nextRewardCurrency, bar.toCurrency);
        const float shown = lower + (upper - lower) * ratio;
        bar.currentCurrency = shown;

        CurrencyObjects* objects = GetCurrencyObject(bar.currency);
        if (!objects) continue;
        const int whole = static_cast<int>(shown);
        const ValueRewardPair* next = GetNextEventReward(bar.currency, whole);
        const ValueRewardPair* current = GetCurrentEventReward(bar.currency, whole);
        const float nextAmount =
            next ? static_cast<float>(next->amount) : static_cast<float>(bar.maximumCurrencyAmount);
        const float currentAmount = current ? static_cast<float>(current->amount) : 0;
        if (next && objects->nextRewardToClaimImg)
            if (const Cosmetic* item = InventoryManager::GetCosmeticData(next->reward))
                objects->nextRewardToClaimImg->sprite = item->icon;

        if (objects->slider) {
            objects->slider->minValue = 0;
            objects->slider->maxValue = 1;
            // The slider shows progress between two rungs, not the whole ladder: 150 between 100
            // and 200 gives 0.5. With no rung ahead it stays full, and the comparison also rules
            // out a division by zero.
            objects->slider->SetValue(
                next && nextAmount > currentAmount ? (shown - currentAmount) / (nextAmount - currentAmount) : 1);
        }
        SetNumber(objects->labelCurrent, shown);
        SetNumber(objects->majorPrizeProgressCurrent, shown);
        SetNumber(objects->labelNextRewardAt, nextAmount);
        SetNumber(objects->majorPrizeProgressRequired, static_cast<float>(bar.maximumCurrencyAmount));
    }
}

void EventSummaryEntry::EnterFilling() {
    // currentCurrency now holds the end of the last step, so this moves each bar on to its next
    // pair of rungs.
    for (BarFillData& bar : data) RefreshNextReward(bar);
    RefreshRewards();
    if (!ShouldFill()) return SetState(State::Idle);

    for (const BarFillData& bar : data) {
        CurrencyObjects* objects = GetCurrencyObject(bar.currency);
        if (!objects) continue;
        if (objects->slider) {
            objects->slider->minValue = 0;
            objects->slider->maxValue = static_cast<float>(bar.maximumCurrencyAmount);
        }
        SetNumber(objects->labelCurrent, bar.currentCurrency);
        SetNumber(objects->majorPrizeProgressCurrent, bar.currentCurrency);
        SetNumber(objects->labelNextRewardAt, bar.nextRewardCurrency);
        SetNumber(objects->majorPrizeProgressRequired, static_cast<float>(bar.maximumCurrencyAmount));
    }
    SetFillProgress(0);
}

bool EventSummaryEntry::ShouldFill() const {
    // Exact comparison works for whole amounts a float holds exactly, up to 16,777,216: ratio 1
    // then lands on the step's upper end without rounding.
    return std::ranges::any_of(data, [](const BarFillData& bar) { return bar.currentCurrency != bar.toCurrency; });
}

void EventSummaryEntry::EnterOpeningChest() { QueueChestOpen(0); }

// Shows at most one prize per bar in a pass, one screen after another. If the first bar holds A
// and B and the second holds C, a pass shows A, then C, and B waits for a later one. When no bar
// from index on has a prize, the page comes back and the next fill step begins.
void EventSummaryEntry::QueueChestOpen(size_t index) {
    PanelManager& panels = *PanelManager::Instance;
    for (size_t bar = index; bar < data.size(); ++bar) {
        if (data[bar].rewards.empty()) continue;
        panels.DisableScreen(PanelID::EventSummary);
        // Copied, because the erase below destroys the element. Removing it before the screen
        // opens keeps a later pass from showing it again.
        const RewardResult reward = data[bar].rewards.front();
        data[bar].rewards.erase(data[bar].rewards.begin());
        UI_Rewards::ShowReward(reward, [self = Ref<EventSummaryEntry>(this), bar] {
            if (self) self->QueueChestOpen(bar + 1);
        });
        return;
    }
    if (!panels.IsScreenEnabled(PanelID::EventSummary)) panels.EnableScreen(PanelID::EventSummary);
    SetState(State::Filling);
}

// Moves on only from Filling and RewardMoment. OpeningChest waits for the prize screen's callback,
// and Idle for the player. A step without prizes still passes through both states, but then
// OpeningChest returns to Filling, and possibly on to Idle, within the same tick.
void EventSummaryEntry::Tick() {
    RefreshRemainingTime();
    if (state == State::Filling) {
        SetFillProgress(StateTime() / fillBarTime);
        if (StateTime() > fillBarTime) SetState(State::RewardMoment);
    } else if (state == State::RewardMoment && StateTime() > preRewardTime) {
        SetState(State::OpeningChest);
    }
}
