/*
 * Registers the popup layout component and lists its authored parts; it has no behaviour of its
 * own.
 */
#include "ui/popups/PopupWindowContainer.h"

#include "engine/resources/Fields.h"
#include "race/input/SpecialInputHandler.h"
#include "ui/localisation/UILocLabelBase.h"

REGISTER_TYPE(PopupWindowContainer);

void PopupWindowContainer::Describe(Fields<PopupWindowContainer>& fields) {
    FIELDS(popupId, cancelButton, titleText, messageText, imageContainer, confirmButtonText, cancelButtonText,
           specialInputHandler);
}
