/*
 * Decides whether a label shows its table row or a direct text, and leaves the drawing to
 * subclasses. Refresh looks up the row, then hands over the font and last the text with its
 * placeholders filled.
 */
#include "ui/localisation/UILocLabelBase.h"

#include "engine/resources/Fields.h"
#include "ui/localisation/LocManager.h"

REGISTER_TYPE(UILocLabelBase);

void UILocLabelBase::Describe(Fields<UILocLabelBase>& fields) { FIELDS(isTranslated, csvLineNo, substituteStrings); }

void UILocLabelBase::OnCreated() { EnsureInitialised(); }

void UILocLabelBase::EnsureInitialised() {
    if (IsTextInitialised()) return;
    Init();
    // A screen may fill in a label that is still waiting for its first activation.
    if (isSetDirectly) SetTextContent(directText, false);
}

void UILocLabelBase::SetCSVLineNo(int row) {
    // Cleared first, because Refresh returns at once while a direct text is set.
    isSetDirectly = false;
    csvLineNo.SetLocID(static_cast<LocIDs>(row));
    Refresh();
}

void UILocLabelBase::SetTextDirectly(std::string text) {
    directText = std::move(text);
    isSetDirectly = true;
    if (IsTextInitialised()) SetTextContent(directText, false);
}

void UILocLabelBase::Refresh() {
    if (isSetDirectly || !isTranslated) return;
    if (csvLineNo.LocID() == LocIDs::None) {
        if (IsTextInitialised()) SetTextContent("", false);
        return;
    }

    const LocManager& manager = *LocManager::instance;
    std::string text;
    // A row outside the table leaves the label showing what it had.
    if (!manager.Get(csvLineNo.LocID(), text)) {
        Log::Error("Invalid loc text on '{} CSV Line No '{}')", Owner().name, static_cast<int>(csvLineNo));
        return;
    }
    if (text.empty()) text = DefaultText();

    // Init must come before the font changes, since subclasses record the authored font there to
    // restore it later.
    EnsureInitialised();
    OverrideFont(LocManager::GetOverrideFont());
    SetTextContent(LocManager::FillPlaceholders(std::move(text), substituteStrings), manager.IsLanguageRightToLeft());
}
