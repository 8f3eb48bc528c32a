/*
 * Plays haptic patterns by two routes. HapticsManager plays only if the device qualifies and the
 * stored setting is on, and it notes the pattern and when it ends; before OnCreated has checked
 * the device, it plays nothing. Haptics looks at the device alone, on first use. HapticsNotify and
 * ButtonHaptics pass on to HapticsManager::Play.
 */
#include "analytics/device/HapticsManager.h"

#include "core/Strings.h"
#include "engine/resources/Fields.h"
#include "foundation/Consts.h"
#include "foundation/prefs/PrefsValueHandler.h"
#include "platform/Device.h"

REGISTER_TYPE(HapticsManager);
REGISTER_TYPE(HapticsNotify);
REGISTER_TYPE(ButtonHaptics);

void HapticsNotify::Describe(Fields<HapticsNotify>& fields) {
    FIELDS(type, numLoops);
    METHODS(Notify);
}

void ButtonHaptics::Describe(Fields<ButtonHaptics>& fields) {
    FIELDS(buttonHaptics);
    METHODS(PlayHaptics);
}

void HapticsManager::OnCreated() {
    DeviceValid = IsDeviceValid();
    // A player who has never chosen gets 1, which is on.
    isHapticsEnabled = PrefsValueHandler::GetInt(Consts::prefHapticsOn, 1) == 1;
}

bool HapticsManager::IsDeviceValid() {
    constexpr float kLowestApiLevel = 25;

    // A phone describes itself like "Android OS 9 / API-28 (build)": the level runs from the first hyphen to a space.
    const DeviceInfo& device = Device::Current().info;
    // In the example, the text after the hyphen is "28 (build)" and the part before its space is
    // "28", which passes 25. A description without a hyphen counts as an unfit device, and so does
    // the editor.
    const size_t hyphen = device.osDescription.find('-');
    if (device.isEditor || hyphen == std::string::npos) return false;
    const std::string_view afterHyphen = std::string_view(device.osDescription).substr(hyphen + 1);
    return ParseNumber<float>(afterHyphen.substr(0, afterHyphen.find(' '))) >= kLowestApiLevel;
}

void HapticsManager::ToggleHaptics() {
    isHapticsEnabled = !isHapticsEnabled;
    PrefsValueHandler::SetInt(Consts::prefHapticsOn, isHapticsEnabled);
}

void HapticsManager::Play(HapticTypes type, int /*loops*/) {
    if (type == HapticTypes::None || !IsHapticsEnabled()) return;
    StopAllHaptics();
    HapticsService::current->Play(type);
    lastHapticType = type;
    hapticEndTime = Time::RealNow() + GetHapticDuration(type);
}

void HapticsManager::StopAllHaptics() {
    if (!IsHapticsEnabled()) return;
    HapticsService::current->Cancel();
    loopsRemaining = 0;
}

float HapticsManager::GetHapticDuration(HapticTypes type) {
    // There is no default, so a compiler can warn when a new type has no case. None ends at the 0
    // below.
    switch (type) {
    case HapticTypes::None: break;
    case HapticTypes::Selection: return HapticDurations::selection;
    case HapticTypes::Success: return HapticDurations::success;
    case HapticTypes::Warning: return HapticDurations::warning;
    case HapticTypes::Failure: return HapticDurations::failure;
    case HapticTypes::LightImpact: return HapticDurations::light;
    case HapticTypes::MediumImpact: return HapticDurations::medium;
    case HapticTypes::HeavyImpact: return HapticDurations::heavy;
    }
    return 0;
}

void HapticsManager::Tick() {
    for (; loopsRemaining > 0 && Time::RealNow() > hapticEndTime; --loopsRemaining)
        hapticEndTime += GetHapticDuration(lastHapticType);
}

void Haptics::Init() {
    // The exchange sets the mark and yields its old value, so the device is checked on the first
    // call only. Play calls this itself; calling it earlier just moves the check forward.
    if (!std::exchange(isInitialised, true)) isDeviceValid = HapticsManager::IsDeviceValid();
}

void Haptics::Play(HapticTypes type) {
    Init();
    if (isDeviceValid) HapticsService::current->Play(type);
}
