/*
 * Chooses the sprite that a flying coin wears: the default on creation, then a new choice by
 * RefreshCoin at each launch, since coin objects are reused.
 */
#include "ui/currency/FlyoutCurrencyHelper.h"

#include "engine/canvas/Image.h"
#include "engine/resources/Fields.h"
#include "events/ThemedEventManager.h"
#include "progression/goals/GoalManager.h"

REGISTER_TYPE(FlyoutCurrencyHelper);

void FlyoutCurrencyHelper::EventFlyoutCoin::Describe(Fields<EventFlyoutCoin>& fields) {
    FIELDS(EventType, CurrencySprite);
}

void FlyoutCurrencyHelper::Describe(Fields<FlyoutCurrencyHelper>& fields) {
    FIELDS(currencyImage, currencyDefaultSprite, eventFlyoutCoins);
}

void FlyoutCurrencyHelper::RefreshCoin(bool collectedByPickup) {
    const auto match =
        std::ranges::find(eventFlyoutCoins, ThemedEventManager::FirstActiveEvent(), &EventFlyoutCoin::EventType);
    // No match leaves the last matched coin in place.
    if (match != eventFlyoutCoins.end()) currentEventCoin = *match;

    const bool isEventCoin = collectedByPickup && GoalManager::IsEventCoinCollectionActive();
    Show(isEventCoin ? currentEventCoin.CurrencySprite : currencyDefaultSprite);
}

void FlyoutCurrencyHelper::Show(const AssetRef<Sprite>& sprite) {
    // An unset image or sprite changes nothing, so the previous picture stays.
    if (currencyImage && sprite) currencyImage->sprite = sprite;
}
