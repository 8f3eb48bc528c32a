/*
 * Looks up the English text of a localisation ID and reads such an ID from data.
 */
#include "ui/localisation/LocIDProperty.h"

#include "engine/resources/Fields.h"
#include "ui/localisation/LocManager.h"

std::string LocIDProperty::EnglishOutput() const {
    const std::vector<LocManager::LanguageStrings> rows = LocManager::GetLanguageStrings();
    // Lines count from 1, so csvLineNo 1 reads rows[0]; 0 or a number past the end gives an empty
    // text.
    return csvLineNo >= 1 && csvLineNo <= std::ssize(rows) ? rows[csvLineNo - 1].Get(LocLanguages::English) : "";
}

void LocIDProperty::ReadFrom(const Data& data, SceneObject*) { SetLocID(ReadAs<LocIDs>(data)); }
