/*
 * Shows or hides the scenery and passes the chosen place to its animator, with bindings told of
 * each switch.
 */
#include "ui/screens/UI3DBackground.h"

#include "engine/animation/Animator.h"
#include "engine/resources/Fields.h"

REGISTER_TYPE(UI3DBackground);
REGISTER_TYPE(UI3DBackgroundNotifier);

void UI3DBackground::Describe(Fields<UI3DBackground>& fields) {
    FIELDS(disableOnAwake, cameraAnimator, backgroundContainer, onBGEnabled, onBGDisabled);
    METHODS(ToggleVisibility, SetLocation);
}

void UI3DBackground::OnCreated() {
    // A later background leaves the first as Instance, though it still hides itself if asked to.
    if (!Instance) Instance = this;
    if (disableOnAwake) ToggleVisibility(false);
}

void UI3DBackground::ToggleVisibility(bool visible) {
    backgroundContainer->SetActive(visible);
    visible ? onBGEnabled() : onBGDisabled();
}

void UI3DBackground::SetLocation(UIBackgroundIDs id) {
    location = id;
    // The enum's order is what the animator sees: MainMenu is 0, Characters is 1.
    cameraAnimator->SetInt("Location", static_cast<int>(id));
}

void UI3DBackgroundNotifier::Describe(Fields<UI3DBackgroundNotifier>& fields) {
    FIELDS(location);
    METHODS(SetLocation);
}
