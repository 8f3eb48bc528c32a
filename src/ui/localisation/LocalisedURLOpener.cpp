/*
 * Keeps the address that the last refresh delivered and passes it to the device when OpenURL is
 * called.
 */
#include "ui/localisation/LocalisedURLOpener.h"

#include "engine/resources/Fields.h"
#include "platform/Device.h"

REGISTER_TYPE(LocalisedURLOpener);

void LocalisedURLOpener::Describe(Fields<LocalisedURLOpener>& fields) {
    fields.Inherit<UILocLabelBase>();
    FIELDS(fallbackUrlToOpen);
    METHODS(OpenURL);
}

void LocalisedURLOpener::OpenURL() const { Device::Current().OpenUrl(urlToOpen); }
