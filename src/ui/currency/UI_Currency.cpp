/*
 * Adds the landing point and the landing bindings to the fields of Panel.
 */
#include "ui/currency/UI_Currency.h"

#include "engine/resources/Fields.h"

REGISTER_TYPE(UI_Currency);

void UI_Currency::Describe(Fields<UI_Currency>& fields) {
    fields.Inherit<Panel>();
    FIELDS(currencyTarget, onPieceLanded);
}
