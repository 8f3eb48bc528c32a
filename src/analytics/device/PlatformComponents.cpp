/*
 * Connects scene objects to the platform: one component opens the link that fits the platform,
 * another turns a key press into a click on its button.
 */
#include "analytics/device/PlatformComponents.h"

#include "engine/input/Input.h"
#include "engine/resources/Fields.h"
#include "platform/Device.h"
#include "ui/widgets/SuperButton.h"

REGISTER_TYPE(OpenPlatformSpecificURL);
REGISTER_TYPE(AndroidBackButton);
REGISTER_TYPE(AndroidHTTPSWorkaround);

void OpenPlatformSpecificURL::Describe(Fields<OpenPlatformSpecificURL>& fields) {
    FIELDS(urlIOS, urlAndroid);
    METHODS(OpenURL);
}

void OpenPlatformSpecificURL::OpenURL() const {
    Device& device = Device::Current();
    // Every platform other than iOS gets the Android link.
    device.OpenUrl(device.info.platform == DeviceInfo::Platform::IOS ? urlIOS : urlAndroid);
}

void AndroidBackButton::Describe(Fields<AndroidBackButton>& fields) { FIELDS(superButton); }

void AndroidBackButton::Tick() {
    // The back key is read as Escape. Without a button the press does nothing here.
    if (superButton && Input::WasKeyPressed(Key::Escape)) superButton->OnClick();
}
