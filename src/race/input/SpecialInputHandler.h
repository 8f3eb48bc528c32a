#pragma once

#include "engine/canvas/Button.h"
#include "platform/DeviceEvent.h"

/// Answers a key while it is live, unless a handler of the same key has been activated since.
class SpecialInputHandler final : public Component {
public:
    enum class InvocationType { ReplicateButtonPress, InvokeMethods };

    Key specialInputKeyType = Key::Escape;
    InvocationType invocationType = InvocationType::InvokeMethods;
    Bindings onInputReceivedInvocationList;

    static void Describe(Fields<SpecialInputHandler>& fields);

    /// Presses the button on the same object, if there is one.
    void OnButtonReplicationInvoked();

    void OnCreated() override { onInputReceivedButtonToPress = Owner().Find<Button>(); }
    void OnActivated() override;
    void OnDeactivated() override;

private:
    Ref<Button> onInputReceivedButtonToPress;
    Subscription replication_;
};
