#pragma once

#include "engine/resources/Resources.h"

/// "Settings/Services": who the game is to the stores, and where the outside services are.
class ServiceSettings final : public Asset {
public:
    std::string applicationId;
    std::string storePageLink;       ///< Opens the store's own app when an id is appended.
    std::string storeWebAddress;     ///< The store's site.
    std::string storeLookupAddress;  ///< Turns an application id into a store id, on iOS.
    std::string spreadsheetAddress;  ///< Where the text table is translated.

    static void Describe(Fields<ServiceSettings>& fields);
    static const ServiceSettings& Get();
};
