/*
 * Compares the text with a copy each tick. The copy starts empty, so the first text that is not
 * empty pops too.
 */
#include "ui/widgets/TextPop.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/Text.h"
#include "engine/resources/Fields.h"

REGISTER_TYPE(TextPop);

void TextPop::Describe(Fields<TextPop>& fields) {
    fields.Priority(1);  // After whoever writes the text.
}

void TextPop::Tick() {
    const std::string& text = Owner().Get<Text>().text;
    if (text == shown_) return;
    shown_ = text;
    Owner().Get<Animator>().Play("Pop");
}
