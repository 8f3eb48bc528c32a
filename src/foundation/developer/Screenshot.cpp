#include "foundation/developer/Screenshot.h"

#include "engine/input/Input.h"
#include "engine/render/Rendering.h"
#include "engine/resources/Fields.h"
#include "foundation/Helpers.h"
#include "platform/Device.h"

REGISTER_TYPE(Screenshot);

void Screenshot::Describe(Fields<Screenshot>& fields) {
    FIELDS(keyToHold, keyToPress, sizeMultiplier);
    METHODS(CaptureScreenshot);
}

void Screenshot::Tick() {
    if (Input::WasKeyPressed(keyToPress) && (keyToHold.empty() || std::ranges::any_of(keyToHold, Input::IsKeyHeld)))
        CaptureScreenshot();
}

void Screenshot::CaptureScreenshot() const {
    const DeviceInfo& device = Device::Current().info;
    const std::string name =
        fmt::format("Screenshot_{}.png", Helpers::TimeToString(Time::LocalNow(), "yyyyMMdd_HHmmss"));
    const std::filesystem::path file = device.isEditor ? std::filesystem::path(name) : device.dataFolder / name;
    Log::Info("Screenshot saving to: {}", file.string());
    Rendering::Capture(sizeMultiplier).SavePng(file);
}
