#pragma once

#include "engine/resources/Bindings.h"
#include "engine/scene/SceneObject.h"

class Animator;

enum class UIBackgroundIDs { MainMenu, Characters };

/// Switches the scenery behind the menus, and tells its animator which place to show.
class UI3DBackground final : public Component {
public:
    /// The first to be created.
    static inline Ref<UI3DBackground> Instance;

    bool disableOnAwake = false;
    Ref<Animator> cameraAnimator;  ///< Takes the place as its "Location".
    Ref<SceneObject> backgroundContainer;
    Bindings onBGEnabled;
    Bindings onBGDisabled;

    static void Describe(Fields<UI3DBackground>& fields);

    void ToggleVisibility(bool visible);
    void SetLocation(UIBackgroundIDs id);
    UIBackgroundIDs GetCurrentLocation() const { return location; }

    void OnCreated() override;

private:
    UIBackgroundIDs location = UIBackgroundIDs::MainMenu;
};

/// Lets a screen's bindings and clips move the background.
class UI3DBackgroundNotifier final : public Component {
public:
    UIBackgroundIDs location = UIBackgroundIDs::MainMenu;

    static void Describe(Fields<UI3DBackgroundNotifier>& fields);

    void SetLocation(int id) { UI3DBackground::Instance->SetLocation(static_cast<UIBackgroundIDs>(id)); }
};
