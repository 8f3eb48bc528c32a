/*
 * Gathers the store's chest buttons on the first frame, then polls them each frame. Tick shows the
 * icon of the first ready chest, or else hands over to ShowShortestWait, which picks the chest
 * with the least time left.
 */
#include "progression/rewards/ChestsButton.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/resources/Fields.h"
#include "foundation/Helpers.h"
#include "progression/rewards/OpenChestButton.h"
#include "ui/panels/PanelManager.h"

REGISTER_TYPE(ChestsButton);

void ChestsButton::Describe(Fields<ChestsButton>& fields) {
    FIELDS(notifierContainer, timerContainer, timerText, chestImage);
}

void ChestsButton::OnFirstFrame() {
    chestButtons = PanelManager::Instance->Get(PanelID::Store).Owner().FindAllInChildren<OpenChestButton>();
    for (const Ref<OpenChestButton>& button : chestButtons) button->Init();
}

void ChestsButton::Tick() {
    const auto ready = std::ranges::find_if(chestButtons, [](const auto& button) { return button->ReadyToCollect(); });
    const bool isReady = ready != chestButtons.end();
    // An empty `notifierDisplayed` differs from both true and false, so the first Tick, and the
    // one after a reset, sets the containers anew.
    if (notifierDisplayed != isReady) {
        notifierDisplayed = isReady;
        notifierContainer->SetActive(isReady);
        timerContainer->SetActive(!isReady);
        if (isReady) chestImage->sprite = (*ready)->Cosmetic()->icon;
    }
    if (!isReady) ShowShortestWait();
}

void ChestsButton::ShowShortestWait() {
    std::optional<TimeSpan> shortest;
    for (const Ref<OpenChestButton>& button : chestButtons) {
        const std::optional<TimeSpan> remaining = button->TimeRemaining();
        // Chests without a countdown are passed over, and a tie keeps the earlier one: of 5, 3 and
        // 3 minutes, the second chest is shown.
        if (!remaining || (shortest && *remaining >= *shortest)) continue;
        shortest = remaining;
        chestImage->sprite = button->Cosmetic()->icon;
    }
    if (shortest) timerText->text = Helpers::TimeToDynamicString(*shortest);
}
