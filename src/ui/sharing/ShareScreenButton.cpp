/*
 * Takes a screenshot and shares it with a text and a store link. ShareScreenshot sets the path and
 * the text, SaveAndShare writes the picture, and a routine shares both once the file exists.
 * PermissionCallback uses the same path and text, so ShareScreenshot must have run before it.
 */
#include "ui/sharing/ShareScreenButton.h"

#include "analytics/device/ServiceSettings.h"
#include "core/Strings.h"
#include "engine/resources/Fields.h"
#include "platform/Device.h"
#include "platform/WebRequest.h"
#include "platform/services/AnalyticsServices.h"
#include "platform/services/DeviceServices.h"
#include "ui/sharing/ShareScreenSet.h"

REGISTER_TYPE(ShareScreenButton);

namespace {

void Report(const char* eventName) { EngineAnalyticsService::current->StandardEvent("Custom", {eventName}, {}); }

}  // namespace

void ShareScreenButton::Describe(Fields<ShareScreenButton>& fields) {
    FIELDS(screenshotText, appStoreId, screenshotName);
    METHODS(ShareScreenshot);
}

void ShareScreenButton::ShareScreenshot() {
    const ServiceSettings& settings = ServiceSettings::Get();
    screenShotPath = Device::Current().info.dataFolder / screenshotName;
    text = fmt::format("{} {}/store/apps/details?id={}", ReplaceAll(screenshotText, "{0}", "0"),
                       settings.storeWebAddress, WebRequest::Escape(settings.applicationId));
    SaveAndShare();
}

void ShareScreenButton::PermissionCallback(const std::string& permissionWasGranted) {
    Log::Info("Callback.permissionWasGranted = {}", permissionWasGranted);
    // Only the exact word "true" counts as granted.
    permissionWasGranted == "true" ? SaveAndShare() : Report("ShareButton_Pressed_Permission_Fail");
}

void ShareScreenButton::SaveAndShare() {
    // A picture left from an earlier share would end the wait in ShareOnceSaved at once, and the
    // old one could be sent. Removing a file that does not exist is no error.
    std::filesystem::remove(screenShotPath);
    ShareScreenSet::Inst->TakeScreenShot().SavePng(screenShotPath);
    StartRoutine(ShareOnceSaved());
    Report("ShareButton_Pressed_Success");
}

Routine ShareScreenButton::ShareOnceSaved() {
    while (!std::filesystem::exists(screenShotPath)) co_await RealSeconds(0.05f);
    SharingService::current->Share(text, screenShotPath, "image/png");
}
