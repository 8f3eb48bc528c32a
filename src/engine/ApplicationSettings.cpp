/*
 * Ties the settings' fields to their data and loads the asset on the first Get, keeping it from
 * then on.
 */
#include "engine/ApplicationSettings.h"

#include "engine/resources/Fields.h"

REGISTER_TYPE(ApplicationSettings);

void ApplicationSettings::Describe(Fields<ApplicationSettings>& fields) { FIELDS(scenes, layers); }

const ApplicationSettings& ApplicationSettings::Get() {
    static const auto settings = Resources::Load<ApplicationSettings>("Settings/Application");
    return *settings;
}
