/*
 * Takes the country from the end of the device locale, stores its raw and upper-case forms, and
 * matches the latter to a region.
 */
#include "analytics/device/RegionDetect.h"

#include "core/EnumNames.h"
#include "foundation/prefs/PrefsValueHandler.h"
#include "platform/Device.h"

RegionDetect::Regions RegionDetect::GetRegion() {
    if (region != Regions::Unknown) return region;

    const std::string& locale = Device::Current().info.locale;
    const size_t underscore = locale.rfind('_');
    // With `zh_Hant_TW`, the last underscore gives `TW`; without an underscore the country is
    // empty.
    std::string country = underscore == locale.npos ? "" : locale.substr(underscore + 1);
    PrefsValueHandler::SetString("Region", country);
    for (char& letter : country) letter = std::toupper(static_cast<unsigned char>(letter));
    PrefsValueHandler::SetString("Reg", country);
    return region = EnumFromName<Regions>(country).value_or(Regions::Unknown);
}
