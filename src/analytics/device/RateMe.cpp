/*
 * Asks the player to rate the game and opens its store page. InitRateMe must come first: it reads
 * the stored mark and settles the store id, either at once or through LookUpStoreId, which asks a
 * web service until it has an answer. initState carries the progress, and ShowRateMe queues its
 * popup only in Ready. Save writes the mark back to the prefs.
 */
#include "analytics/device/RateMe.h"

#include "analytics/device/ServiceSettings.h"
#include "analytics/device/iTunesJSON.h"
#include "engine/resources/Fields.h"
#include "foundation/prefs/PrefsValueHandler.h"
#include "platform/Device.h"
#include "platform/WebRequest.h"
#include "ui/panels/PanelManager.h"
#include "ui/popups/PopupMessageBase.h"

REGISTER_TYPE(RateMe);

namespace {

constexpr char kSeenKey[] = "Rate_WasSeenPrior";
constexpr char kStoreIdKey[] = "Rate_AppID";
constexpr float kRetrySeconds = 30;

/// Empty when the lookup has failed.
std::string StoreIdFrom(const WebRequest& lookup) {
    if (!lookup.Error().empty()) return "";
    const iTunesJSON::Rootobject reply = iTunesJSON::Parse(lookup.Body());
    // A reply without results also gives an empty id, so LookUpStoreId tries again.
    return reply.results.empty() ? "" : std::to_string(reply.results.front().trackId);
}

}  // namespace

void RateMe::Describe(Fields<RateMe>& fields) {
    FIELDS(urlType, appleGameID, requestRateMeAtEndOfRaceID);
    METHODS(OpenAppStore);
}

void RateMe::InitRateMe() {
    // Later calls change nothing, so a lookup under way is not started twice.
    if (initState != InitStates::Uninitialised) return;
    hasShownPopup = PrefsValueHandler::GetInt(kSeenKey) == 1;

    const bool isIos = Device::Current().info.platform == DeviceInfo::Platform::IOS;
    // Only iOS with Manual takes the id from appleGameID. For AppleSearchAPI on iOS, the
    // application's own id is a placeholder until the lookup replaces it.
    appID = isIos && urlType == URLType::Manual ? appleGameID : ServiceSettings::Get().applicationId;
    const bool needsLookup = isIos && urlType == URLType::AppleSearchAPI;
    initState = needsLookup ? InitStates::Initialising : InitStates::Ready;
    if (needsLookup) PanelManager::Instance->StartRoutine(LookUpStoreId());
}

Routine RateMe::LookUpStoreId() {
    const Ref<RateMe> self = this;  // The routine belongs to the panel manager.
    const ServiceSettings& settings = ServiceSettings::Get();
    const std::string address = settings.storeLookupAddress + "?bundleId=" + WebRequest::Escape(settings.applicationId);

    // An id stored by an earlier lookup is used without going to the network. Otherwise the loop
    // asks again 30 seconds after each failure, with no limit on the tries.
    std::string storeId = PrefsValueHandler::GetString(kStoreIdKey, "");
    while (storeId.empty()) {
        WebRequest lookup = WebRequest::Get(address);
        while (!lookup.Poll()) co_await NextFrame();
        storeId = StoreIdFrom(lookup);
        if (storeId.empty()) co_await Seconds(kRetrySeconds);
    }
    PrefsValueHandler::SetString(kStoreIdKey, storeId);
    self->appID = storeId;
    // Set after the id is in place, because ShowRateMe goes by the state alone.
    self->initState = InitStates::Ready;
}

bool RateMe::ShowRateMe() {
    if (initState == InitStates::Uninitialised) Log::Error("RateMe Panel Hasn't been Initialized, Call InitRateMe");
    if (initState == InitStates::Initialising) Log::Warning("RateMe Panel has not finished initializing!");
    if (initState != InitStates::Ready) return false;

    PanelManager::Instance->popupController->PopupOrQueue({.popupId = PopupMessageBase::PopupIDs::Rate,
                                                           .messageLabelsID = LocIDs::RateUs_Enjoying,
                                                           .messageSubstrings = {"Tumblewick Scurry"},
                                                           .confirmLabelsID = {LocIDs::Confirm_Yes},
                                                           .cancelLabelsID = LocIDs::Confirm_No});
    // Sets the mark in memory and returns true; it reaches the prefs only through Save.
    return hasShownPopup = true;
}

void RateMe::OpenAppStore() const {
    Device::Current().OpenUrl(ServiceSettings::Get().storePageLink + WebRequest::Escape(appID));
}

void RateMe::Save() const {
    // Until it has been read, the stored mark is the better one.
    if (initState != InitStates::Uninitialised) PrefsValueHandler::SetInt(kSeenKey, hasShownPopup);
}
