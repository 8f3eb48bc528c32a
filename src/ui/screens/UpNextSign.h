#pragma once

#include "engine/scene/Component.h"

class Animator;
class Slider;

/// While the menu waits to open a screen by itself, says which one, and fills its bar as the wait runs out.
class UpNextSign final : public Component {
public:
    static inline Ref<UpNextSign> instance;

    Ref<SceneObject> sign;          ///< Hidden until it is shown; the component's own object stays active.
    Ref<SceneObject> goalsLook;     ///< For the goals screen and the event summary.
    Ref<SceneObject> wardrobeLook;  ///< For the wardrobe.
    Ref<Slider> bar;
    Ref<::Animator> animator;  ///< Its "Arrive" state pops the sign in.

    static void Describe(Fields<UpNextSign>& fields);

    /// `seconds` of game time until the screen opens.
    void Show(bool toWardrobe, float seconds);
    void Hide();

    void OnCreated() override { instance = this; }
    void Tick() override;

private:
    float shownAt_ = 0;
    float seconds_ = 1;
};
