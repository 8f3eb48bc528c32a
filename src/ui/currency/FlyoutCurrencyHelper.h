#pragma once

#include "engine/resources/Resources.h"
#include "engine/scene/Component.h"
#include "events/ThemedEventTypes.h"

class Image;
class Sprite;

/// On a flying coin: dresses it as the running event's coin while those are being collected.
class FlyoutCurrencyHelper final : public Component {
public:
    struct EventFlyoutCoin {
        ThemedEventTypes EventType = ThemedEventTypes::Default;
        AssetRef<Sprite> CurrencySprite;

        static void Describe(Fields<EventFlyoutCoin>& fields);
    };

    Ref<Image> currencyImage;
    AssetRef<Sprite> currencyDefaultSprite;
    std::vector<EventFlyoutCoin> eventFlyoutCoins;

    static void Describe(Fields<FlyoutCurrencyHelper>& fields);

    /// Only a coin that was picked up on the track can be an event's.
    void RefreshCoin(bool collectedByPickup);

    void OnCreated() override { Show(currencyDefaultSprite); }

private:
    void Show(const AssetRef<Sprite>& sprite);

    EventFlyoutCoin currentEventCoin;  ///< The last that matched a running event.
};
