/*
 * Registers a list of bindings for one key while the component is active. The list either holds
 * the calls it was set up with or, when replicating, a single call that presses the button found
 * on the same object.
 */
#include "race/input/SpecialInputHandler.h"

#include "engine/resources/Fields.h"
#include "foundation/ManagersMaster.h"
#include "race/input/InputManager.h"
#include "ui/widgets/SuperButton.h"

REGISTER_TYPE(SpecialInputHandler);

void SpecialInputHandler::Describe(Fields<SpecialInputHandler>& fields) {
    FIELDS(specialInputKeyType, invocationType, onInputReceivedInvocationList);
}

void SpecialInputHandler::OnActivated() {
    if (invocationType == InvocationType::ReplicateButtonPress) {
        // Replication discards whatever calls the list was set up with.
        onInputReceivedInvocationList = {};
        replication_ = onInputReceivedInvocationList.Subscribe([this] { OnButtonReplicationInvoked(); });
    }
    // The manager keeps the address of this member, so OnDeactivated has to take it out again.
    ManagersMaster::InputManager()->AddInputHandler(specialInputKeyType, &onInputReceivedInvocationList);
}

void SpecialInputHandler::OnDeactivated() {
    // When the scene ends, the managers may have gone first.
    if (ManagersMaster::instance && ManagersMaster::InputManager())
        ManagersMaster::InputManager()->RemoveInputHandler(specialInputKeyType, &onInputReceivedInvocationList);
}

void SpecialInputHandler::OnButtonReplicationInvoked() {
    Button* button = onInputReceivedButtonToPress.Get();
    // Tried first, because a SuperButton is pressed through its own OnClick.
    if (auto* superButton = dynamic_cast<SuperButton*>(button))
        superButton->OnClick();
    else if (button)
        button->onClick();
}
