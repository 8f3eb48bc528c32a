/*
 * Runs the panel shown when an event's time is up: it lists the rewards still locked and may offer
 * more time for coins. SetData fills the panel and stores the callback; a button press then leads
 * to Report, which hands the outcome to that callback. A successful purchase first plays a
 * count-up of the new time and reports afterwards. SetData must come before any press, and again
 * before another outcome can be reported.
 */
#include "events/panels/EventEndSummary.h"

#include "core/Log.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/resources/Fields.h"
#include "engine/resources/Template.h"
#include "events/panels/EventRewardEntry.h"
#include "foundation/Helpers.h"
#include "progression/inventory/InventoryManager.h"
#include "ui/localisation/UILocLabelBase.h"
#include "ui/widgets/SuperButton.h"

namespace {

using namespace ThemedEventManager;

// Unassigned references are skipped, so these parts of the panel are optional.
void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Switches the whole object that carries the component, not just the component.
template <class T> void SetShown(const Ref<T>& component, bool shown) {
    if (component) component->Owner().SetActive(shown);
}

}  // namespace

REGISTER_TYPE(EventEndSummary);

void EventEndSummary::Describe(Fields<EventEndSummary>& fields) {
    FIELDS(timeRemainingTextComp, endEventButton, rewardEntryLayoutParent, congratulationsAllRewardsUnlockedTxt,
           eventExtensionButton, eventExtensionButtonImg, eventExtensionCostTxt, eventExtensionAnimDuration,
           prizeContainer, wouldYouLikeToExtendTxt, colourWhenPlayerHasRequiredGoldForExt,
           buttonSpriteWhenPlayerHasRequiredGoldForExt, colourWhenPlayerDoesNotHaveRequiredGoldForExt,
           buttonSpriteWhenPlayerDoesNotHvaeRequiredGoldForExt);
    METHODS(OnEventExtensionButtonClicked, OnEventEndButtonClicked);
}

void EventEndSummary::SetData(EndEventPanelInfo endEventPanelInfo, OnPanelExitedDelegate onExited) {
    onPanelExited = std::move(onExited);
    summaryInfo_ = std::move(endEventPanelInfo);
    timeRemainingTextComp->text = "0D 0H";
    // A purchase disables both buttons, so a panel that is used again has to enable them.
    endEventButton->SetInteractable(true);
    eventExtensionButton->SetInteractable(true);

    const bool anyLocked = SpawnLockedRewardsData();
    // An offer needs both a locked reward and an extension to sell. With locked rewards but no
    // extension, the congratulations and the offer are both hidden.
    const bool offered = anyLocked && summaryInfo_.eventExtensionInfo;
    SetShown(congratulationsAllRewardsUnlockedTxt, !anyLocked);
    SetShown(prizeContainer, offered);
    SetShown(wouldYouLikeToExtendTxt, offered);
    SetShown(eventExtensionButton, offered);
    // The code below reads the extension info, which is present only when there is an offer.
    if (!offered) return;

    const int cost = summaryInfo_.eventExtensionInfo->coinCostToExtend;
    const bool affordable = InventoryManager::GetActualCurrency(CurrencyTypes::Coins) >= cost;
    eventExtensionCostTxt->text = std::to_string(cost);
    eventExtensionCostTxt->color =
        affordable ? colourWhenPlayerHasRequiredGoldForExt : colourWhenPlayerDoesNotHaveRequiredGoldForExt;
    if (eventExtensionButtonImg)
        eventExtensionButtonImg->sprite = affordable ? buttonSpriteWhenPlayerHasRequiredGoldForExt
                                                     : buttonSpriteWhenPlayerDoesNotHvaeRequiredGoldForExt;
}

// Rebuilds the reward cards from scratch and returns whether rewards remain locked.
bool EventEndSummary::SpawnLockedRewardsData() {
    Helpers::RemoveAllChildren(*rewardEntryLayoutParent);
    const ThemedEventTypes event = summaryInfo_.currentlyShownEvent;
    const std::vector<AssetRef<ThemedEventCurrency>> records = GetEventCurrencysForEvent(event);
    if (HasUnlockedAllEventRewards(event) || records.empty()) return false;

    for (const AssetRef<ThemedEventCurrency>& record : records) {
        const int level =
            GetEventRewardLevel(record->currencyType, InventoryManager::GetActualCurrency(record->currencyType));
        const int top = static_cast<int>(record->rewards.size()) - 1;
        // Starts at the next rung to reach. With four rungs at 100, 200, 300 and 400 and 150 held,
        // level is 1: rung 1 becomes NextPrize, rung 2 Hidden and rung 3 MajorPrize. For an empty
        // ladder level and top are both -1, so the loop does not run.
        for (int rung = std::max(level, 0); rung <= top; ++rung) {
            const AssetRef<Template> card = GetEventRewardCardEntryForEvent(event);
            if (!card) {
                Log::Error("{0} does not have an {1} assigned in {2}. This must be resolved.", EnumName(event),
                           "EventRewardEntry", "ThemedEventSettings");
                continue;
            }
            EventRewardEntry& entry = card->Place(rewardEntryLayoutParent.Get()).Get<EventRewardEntry>();
            entry.SetRewardData(record->rewards[rung]);
            // The top rung is tested first, so it is shown as the major prize even when it is also
            // the next one.
            entry.SetPrizeType(rung == top     ? EventRewardEntry::States::MajorPrize
                               : rung == level ? EventRewardEntry::States::NextPrize
                                               : EventRewardEntry::States::Hidden);
        }
    }
    // Says that rewards are locked, not that cards were placed; it holds even if the event has no
    // card template.
    return true;
}

void EventEndSummary::OnEventExtensionButtonClicked() {
    if (!summaryInfo_.eventExtensionInfo) return;
    const int cost = summaryInfo_.eventExtensionInfo->coinCostToExtend;
    // The balance is compared again at the press, as it may have changed since SetData.
    if (InventoryManager::GetActualCurrency(CurrencyTypes::Coins) < cost)
        return Report(PanelExitType::TryExtendButInsufficientCoins);

    // The coins go only with an extension that took: an offer that has gone meanwhile costs nothing.
    if (!TryExtendEventEndTime(summaryInfo_.currentlyShownEvent)) {
        Log::Warning("{} has no extension left to buy", EnumName(summaryInfo_.currentlyShownEvent));
        summaryInfo_.eventExtensionInfo.reset();
        // Fills the panel again without the offer. The same callback is passed on, so the end
        // button can still report.
        return SetData(summaryInfo_, onPanelExited);
    }
    InventoryManager::AddCurrency(CurrencyTypes::Coins, -cost, InventoryManager::UpdateCurrencyMode::Both, true);
    // Keeps both buttons from being pressed during the count-up, which reports the outcome itself.
    endEventButton->SetInteractable(false);
    eventExtensionButton->SetInteractable(false);
    if (wouldYouLikeToExtendTxt) wouldYouLikeToExtendTxt->SetCSVLineNo(LocIDs::Event_Extended);
    StartRoutine(CountUpNewTime());
}

// Counts the label up from zero to the time now remaining, then reports the extension. The
// remaining time is measured once at the start, so the target does not move during the animation.
Routine EventEndSummary::CountUpNewTime() {
    const DateTime end = GetEventEndDate(summaryInfo_.currentlyShownEvent).value_or(CurrentTime());
    const DateTime now = CurrentTime();
    const int64_t ticks = (end - now).ticks;
    // With a duration of 2 seconds and 48 hours remaining, 0.5 seconds in shows 12 hours. A
    // duration of 0 skips the loop, and with it the division.
    for (float elapsed = 0; elapsed < eventExtensionAnimDuration;) {
        const double share = elapsed / eventExtensionAnimDuration;
        timeRemainingTextComp->text = Helpers::TimeToDynamicString({static_cast<int64_t>(share * ticks)});
        elapsed += Time::Delta();
        co_await NextFrame();
    }
    // The loop stops before writing the full share, so the exact time is set here.
    timeRemainingTextComp->text = Helpers::TimeToDynamicString({ticks});
    Report(PanelExitType::EventExtended);
}

void EventEndSummary::OnEventEndButtonClicked() { Report(PanelExitType::EventEnded); }

void EventEndSummary::Report(PanelExitType exitType) {
    // Once for each SetData: a second press must not answer for the next event too.
    if (const OnPanelExitedDelegate exited = std::exchange(onPanelExited, {})) exited(*this, exitType);
}
