/*
 * Changes the language through LocManager, which first redraws the labels and then writes the
 * choice to the preferences.
 */
#include "ui/localisation/LocNotifier.h"

#include "engine/resources/Fields.h"
#include "ui/localisation/LocManager.h"

REGISTER_TYPE(LocNotifier);

void LocNotifier::Describe(Fields<LocNotifier>& fields) { METHODS(ChangeToNextLanguage, ChangeToPreviousLanguage); }

void LocNotifier::ChangeLanguage(bool increase) {
    const int current = static_cast<int>(LocManager::instance->currentLanguage);
    // Adding the count keeps the left side from going negative: one step back from English is (0 -
    // 1 + 13) % 13 = 12, Arabic.
    ChangeLanguage(LocLanguages{(current + (increase ? 1 : -1) + kLanguageCount) % kLanguageCount});
}

void LocNotifier::ChangeLanguage(LocLanguages language) {
    LocManager::instance->SetLanguage(language);
    LocManager::instance->SaveLanguageSelection();
}
