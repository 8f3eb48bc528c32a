#pragma once

#include "engine/scene/Component.h"
#include "platform/DeviceEvent.h"

/// Saves the screen to the data folder. It switches itself off, so that no player sets off its keys by accident.
class Screenshot final : public Component {
public:
    std::vector<Key> keyToHold{Key::LeftShift, Key::RightShift};  ///< Any of them; none for a bare key press.
    Key keyToPress = Key::S;
    int sizeMultiplier = 1;

    static void Describe(Fields<Screenshot>& fields);

    void CaptureScreenshot() const;

    void OnActivated() override { SetEnabled(false); }
    void Tick() override;
};
