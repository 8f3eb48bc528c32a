#pragma once

#include "engine/scene/Component.h"

#include <string>

/// Beside a Text and an Animator: plays the state "Pop" whenever the text changes.
class TextPop final : public Component {
public:
    static void Describe(Fields<TextPop>& fields);

    void Tick() override;

private:
    std::string shown_;
};
