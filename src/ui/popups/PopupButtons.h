// Components through which a button opens or closes a popup.
#pragma once

#include "ui/popups/PopupMessageBase.h"

/// Opens a layout as it was authored.
class PopupWindowNotifier final : public Component {
public:
    PopupWindowContainer::PopupIDs popupID = PopupWindowContainer::PopupIDs::Default;

    static void Describe(Fields<PopupWindowNotifier>& fields);
    void ShowPopup();
};

/// Opens a layout with texts and answers of its own.
class PopupWindowNotifierWithPopulate final : public Component {
public:
    PopupMessageBase::PopupInfo popupInfo;

    static void Describe(Fields<PopupWindowNotifierWithPopulate>& fields);
    void ShowPopup();
};

class UIButtonCloseCurrentPopup final : public Component {
public:
    static void Describe(Fields<UIButtonCloseCurrentPopup>& fields);
    /// Counts as the first confirm button.
    void CloseCurrentPopup();
};
