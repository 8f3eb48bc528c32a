/*
 * Loads the service settings once, on first use, and hands out that same asset afterwards.
 */
#include "analytics/device/ServiceSettings.h"

#include "engine/resources/Fields.h"

REGISTER_TYPE(ServiceSettings);

void ServiceSettings::Describe(Fields<ServiceSettings>& fields) {
    FIELDS(applicationId, storePageLink, storeWebAddress, storeLookupAddress, spreadsheetAddress);
}

const ServiceSettings& ServiceSettings::Get() {
    // Its destructor is never run, even at exit.
    [[clang::no_destroy]] static const AssetRef<ServiceSettings> settings =
        Resources::Load<ServiceSettings>("Settings/Services");
    return *settings;
}
