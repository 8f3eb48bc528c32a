#pragma once

#include "engine/resources/Bindings.h"
#include "engine/scene/SceneObject.h"
#include "ui/audio/AudioSoundRelationType.h"
#include "ui/panels/PanelID.h"

class Animator;
class Canvas;
class CanvasGroup;
class InputBlocker;
class SpecialInputHandler;

/// A screen. Its object stays active: it is shown and hidden by its components, which the clips of its animator switch.
/// A screen's own per-frame work should therefore test IsPanelActive.
class Panel : public Component {
public:
    static constexpr std::string_view onTransitionName = "On";
    static constexpr std::string_view onIdleTransitionName = "OnIdle";
    static constexpr std::string_view offTransitionName = "Off";
    static constexpr std::string_view offIdleTransitionName = "OffIdle";

    Ref<Canvas> canvas;
    Ref<InputBlocker> graphicRaycaster;
    Ref<CanvasGroup> canvasGroup;  ///< Its alpha tells whether the panel is shown, so no clip may fade this one.
    Ref<Animator> animator;
    std::vector<Ref<SpecialInputHandler>> specialInputHandler;  ///< Enabled only while the panel is active.
    PanelID id = PanelID::Popups;
    bool sendAnalyticsOnVisit = false;
    bool addToNavigationHistory = true;
    std::vector<Ref<SceneObject>> enableObjectsOnEnable;

    // What every showing transition does.
    std::vector<PanelID> otherPanelsToShow;
    std::vector<PanelID> otherPanelsToNotShow;
    Bindings onTransitionOn;
    std::vector<AudioSoundRelationType> audioToPlayOnEnable;
    std::vector<AudioSoundRelationType> audioToStopOnEnable;

    // What every hiding transition does.
    std::vector<PanelID> otherPanelsToDisableWithThis;  ///< Must not lead back to this panel.
    Bindings onTransitionOff;
    std::vector<AudioSoundRelationType> audioToPlayOnDisable;
    std::vector<AudioSoundRelationType> audioToStopOnDisable;

    static void Describe(Fields<Panel>& fields);

    /// Hides the panel and makes it ready. The manager calls this once.
    void Init();
    /// True from the start of a showing clip to the end of the hiding one.
    bool IsPanelActive() const;
    /// Active, and playing its "Off" clip.
    bool IsHiding();
    /// The animator on the panel's own object. Throws when there is none.
    Animator& anim();

    /// Plays a state of the animator: "Off" hides the panel, and any other shows it.
    virtual void Transition(std::string_view transitionName);
    /// For the end of a showing clip.
    virtual void TransitionComplete() {}
    void PerformDefaultOnTransition() { Transition(onTransitionName); }
    void PerformDefaultOffTransition() { Transition(offTransitionName); }
    /// Switches the components at once, with no clip, event or sound.
    void SetPanelActive(bool enabled);
    /// Hides a panel that has made no transition yet.
    void OnStartupComplete();
    /// It runs at the end of every frame in which the "Off" clip ends.
    void SetPanelDisableCallback(std::function<void()> callback) { disableCallback = std::move(callback); }

    void NavigateBack();
    void ReturnToScreen(PanelID screen);

protected:
    /// When a hidden panel begins to show. An override calls this too.
    virtual void EnablePanel();
    /// At the end of the "Off" clip. An override calls this too.
    virtual void DisablePanel();

private:
    bool IsHeldBack() const;
    void BeginShowing();
    void BeginHiding();
    void SetObjectsActive(bool active);

    std::string cachedPanelName;
    Ref<Animator> anim_;
    std::function<void()> disableCallback;
    bool startupComplete = false;
};
