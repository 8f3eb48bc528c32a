/*
 * Names the id and both object lists as the record's fields.
 */
#include "progression/catalogue/CostumeReference.h"

#include "engine/resources/Fields.h"

void CostumeReference::Describe(Fields<CostumeReference>& fields) { FIELDS(id, objectsToEnable, objectsToDisable); }
