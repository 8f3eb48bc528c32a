#include "foundation/countdowns/CountdownTimerEntry.h"

#include "engine/canvas/Image.h"
#include "engine/resources/Fields.h"
#include "foundation/Helpers.h"
#include "foundation/ManagersMaster.h"
#include "foundation/countdowns/CountdownManager.h"
#include "ui/localisation/UILocLabelBase.h"

REGISTER_TYPE(CountdownTimerEntry);

void CountdownTimerEntry::Describe(Fields<CountdownTimerEntry>& fields) {
    FIELDS(timerIcon, timerText);
    METHODS(Selected);
}

void CountdownTimerEntry::Tick() {
    if (Complete()) return;
    timerText->SetTextDirectly(Helpers::TimeToDynamicString(*ManagersMaster::CountdownManager()->GetTimeRemaining(id)));
}

void CountdownTimerEntry::SetCountdownId(std::string countdownId, SelectedAction onSelected) {
    id = std::move(countdownId);
    selectedAction = std::move(onSelected);
}

void CountdownTimerEntry::SetIcon(AssetRef<Sprite> sprite) { timerIcon->sprite = std::move(sprite); }

bool CountdownTimerEntry::Complete() const {
    const CountdownManager& countdowns = *ManagersMaster::CountdownManager();
    return !countdowns.IsActive(id) || countdowns.IsTimeExpired(id);
}

void CountdownTimerEntry::Selected() const {
    if (selectedAction) selectedAction(id);
}
