#pragma once

#include "engine/scene/Component.h"
#include "ui/localisation/LocLanguages.h"

/// The language buttons of the settings screen. Every change is stored at once.
class LocNotifier final : public Component {
public:
    static void Describe(Fields<LocNotifier>& fields);

    void ChangeToNextLanguage() { ChangeLanguage(true); }
    void ChangeToPreviousLanguage() { ChangeLanguage(false); }
    /// Steps through the languages, wrapping at both ends.
    void ChangeLanguage(bool increase);
    void ChangeLanguage(LocLanguages language);
};
