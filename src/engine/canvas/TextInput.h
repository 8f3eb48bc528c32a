#pragma once

#include "engine/canvas/PointerHandler.h"
#include "engine/canvas/Text.h"
#include "engine/resources/Bindings.h"
#include "platform/DeviceEvent.h"

/// One line that the player types. A tap raises the keyboard; Return, Escape or a touch elsewhere puts it away.
class TextInput final : public PointerHandler {
public:
    Ref<Text> textComponent;       ///< Shows what is typed, never as markup.
    Ref<SceneObject> placeholder;  ///< Shown while the field is empty and at rest. Optional.
    int characterLimit = 16;
    Bindings onValueChanged;  ///< After each change that the player makes.

    static void Describe(Fields<TextInput>& fields);

    const std::string& Value() const { return value_; }
    /// Drops control characters and whatever is over the limit. Fires nothing.
    void SetValue(std::string_view value);
    void SetFocused(bool focused);

    void OnCreated() override;
    void OnDeactivated() override { SetFocused(false); }
    void Tick() override;
    void OnPointerClick(const Pointer&) override { SetFocused(true); }

private:
    void Type(const std::string& text);
    void Type(Key key);
    void Edit(std::string_view value);
    bool WasTouchedElsewhere() const;
    void Show();

    std::string value_;
    bool focused_ = false;
    float lastEditTime_ = 0;
};
