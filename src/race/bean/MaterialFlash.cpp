/*
 * Finds the renderers below its object once, then starts a flash by writing its start time and
 * length into their material parameters.
 */
#include "race/bean/MaterialFlash.h"

#include "engine/resources/Fields.h"
#include "events/palettes/RendererCollection.h"

REGISTER_TYPE(MaterialFlash);

void MaterialFlash::OnCreated() { collection = Owner().FindInChildren<RendererCollection>(); }

void MaterialFlash::Flash(float flashTime) {
    collection->SetMaterialParameter_Float("_LastFlashTime", Time::Now());
    collection->SetMaterialParameter_Float("_FlashTime", flashTime);
}
