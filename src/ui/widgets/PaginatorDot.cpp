/*
 * Swaps two objects so that the dot shows either its filled or its empty look.
 */
#include "ui/widgets/PaginatorDot.h"

#include "engine/resources/Fields.h"

REGISTER_TYPE(PaginatorDot);

void PaginatorDot::Describe(Fields<PaginatorDot>& fields) { FIELDS(filledRoot, emptyRoot, pageNo); }

void PaginatorDot::SetFilled(bool filled) {
    filledRoot->SetActive(filled);
    emptyRoot->SetActive(!filled);
}
