#include "progression/rewards/ChestContents.h"

#include "engine/canvas/Area.h"
#include "engine/canvas/Text.h"
#include "engine/resources/Fields.h"
#include "progression/rewards/OpenChestButton.h"

REGISTER_TYPE(ChestContents);

void ChestContents::Describe(Fields<ChestContents>& fields) { FIELDS(coinsText, itemsText, leastHeight); }

void ChestContents::OnFirstFrame() {
    OpenChestButton* card = Owner().FindInParents<OpenChestButton>();
    const Chest* chest = card ? card->Cosmetic() : nullptr;
    if (!chest) return Log::Error("'{}' is on no chest's card", Owner().Path());
    // As the chest pays them: a bundle's coins are never scaled.
    coinsText->text =
        std::to_string(CurrencyCollection::Create(chest->bundledCurrency).GetCurrency(CurrencyTypes::Coins));
    itemsText->text = fmt::format("x{}", chest->grantedItems);
}

// The card's height follows the screen's, which the player may change at any time.
void ChestContents::Tick() {
    const bool fits = Area::Of(Owner())->LocalRect().Size().y >= leastHeight;
    for (SceneObject* child : Owner().Children()) child->SetActive(fits);
}
