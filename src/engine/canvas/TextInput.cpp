/*
 * Collects what is typed while it has focus and shows it through a Text. Typed events go from Tick
 * through Type to Edit, which notifies if the stored string changed, whereas a direct SetValue is
 * silent. Focus switches the device's text input and decides whether the placeholder and the caret
 * may show.
 */
#include "engine/canvas/TextInput.h"

#include "engine/input/Input.h"
#include "engine/resources/Fields.h"
#include "engine/text/Unicode.h"
#include "platform/Device.h"

namespace {

constexpr float kBlinkSeconds = 1;

}  // namespace

REGISTER_TYPE(TextInput);

void TextInput::Describe(Fields<TextInput>& fields) {
    fields.Inherit<PointerHandler>();
    FIELDS(textComponent, placeholder, characterLimit, onValueChanged);
}

void TextInput::OnCreated() {
    PointerHandler::OnCreated();
    textComponent->rich = false;
    Show();
}

void TextInput::SetValue(std::string_view value) {
    std::u32string characters = DecodeUtf8(value);
    // Done before the cut, so dropped characters do not use up the limit. The limit counts code
    // points rather than bytes: an accented letter of two bytes counts as one.
    std::erase_if(characters, IsInvisible);
    value_ = EncodeUtf8(characters.substr(0, characterLimit));
    Show();
}

void TextInput::SetFocused(bool focused) {
    if (std::exchange(focused_, focused) == focused) return;
    Device::Current().SetTextInput(focused);
    lastEditTime_ = Time::RealNow();
    Show();
}

void TextInput::Tick() {
    if (!focused_) return;
    // Focus is tested again for each event, because Return or Escape may end it midway; whatever
    // follows in that frame is dropped.
    for (const auto& typed : Input::Typing())
        if (focused_) std::visit([this](const auto& what) { Type(what); }, typed);
    if (!IsInteractable() || WasTouchedElsewhere()) SetFocused(false);
    Show();
}

void TextInput::Type(const std::string& text) { Edit(value_ + text); }

void TextInput::Type(Key key) {
    Input::Consume(key);
    if (key == Key::Return || key == Key::Escape) SetFocused(false);
    if (key == Key::Backspace && !value_.empty()) {
        const std::u32string characters = DecodeUtf8(value_);
        // Removes a whole code point, since cutting a single byte could leave broken UTF-8.
        Edit(EncodeUtf8(characters.substr(0, characters.size() - 1)));
    }
}

void TextInput::Edit(std::string_view value) {
    const std::string before = value_;
    lastEditTime_ = Time::RealNow();
    SetValue(value);
    // Compared after filtering and cutting, so typing at the limit fires nothing.
    if (value_ != before) onValueChanged();
}

bool TextInput::WasTouchedElsewhere() const {
    return std::ranges::any_of(Input::Touches(), [this](const Touch& touch) {
        return touch.phase == Touch::Phase::Began && At(touch.position) != this;
    });
}

void TextInput::Show() {
    if (placeholder) placeholder->SetActive(value_.empty() && !focused_);
    if (!textComponent) return;
    textComponent->text = value_;
    // Counting from the last edit keeps the caret lit while typing: it shows 1.2 seconds after an
    // edit and is hidden at 1.7.
    textComponent->showsCaret = focused_ && Repeat(Time::RealNow() - lastEditTime_, kBlinkSeconds) < kBlinkSeconds / 2;
}
