/*
 * Shows and hides a screen by switching its canvas, raycaster, canvas group, animator, input
 * handlers and listed objects, while its own object stays active. Init has to run first: it finds
 * the canvas group, stores the object's name and leaves the panel off. Transition then does the
 * work of showing or hiding, including other panels and sounds, and starts the animation.
 * BeginHiding does not switch the panel off, so that the off animation can be seen; DisablePanel
 * does that.
 */
#include "ui/panels/Panel.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/Canvas.h"
#include "engine/resources/Fields.h"
#include "foundation/ManagersMaster.h"
#include "race/GameManager.h"
#include "race/input/SpecialInputHandler.h"
#include "ui/audio/AudioFilesSelectionManager.h"
#include "ui/panels/PanelManager.h"
#include "ui/widgets/CanvasGroupExtension.h"

namespace {

// Stopping comes first, so a sound in both lists is started afresh.
void SwapSounds(std::span<const AudioSoundRelationType> toStop, std::span<const AudioSoundRelationType> toPlay) {
    for (const AudioSoundRelationType sound : toStop) ManagersMaster::AudioFilesSelectionManager()->StopAudio(sound);
    for (const AudioSoundRelationType sound : toPlay) ManagersMaster::AudioFilesSelectionManager()->PlayAudio(sound);
}

}  // namespace

REGISTER_TYPE(Panel);

void Panel::Describe(Fields<Panel>& fields) {
    FIELDS(canvas, graphicRaycaster, canvasGroup, animator, specialInputHandler, id, sendAnalyticsOnVisit,
           addToNavigationHistory, enableObjectsOnEnable, otherPanelsToShow, otherPanelsToNotShow, onTransitionOn,
           audioToPlayOnEnable, audioToStopOnEnable, otherPanelsToDisableWithThis, onTransitionOff,
           audioToPlayOnDisable, audioToStopOnDisable);
    METHODS(EnablePanel, DisablePanel, TransitionComplete, OnStartupComplete, PerformDefaultOnTransition,
            PerformDefaultOffTransition, NavigateBack, ReturnToScreen);
}

void Panel::Init() {
    // Called for its effect: it finds and keeps the Animator, and throws here rather than at the
    // first transition.
    anim();
    startupComplete = false;
    // Taken before EnablePanel adds its prefix, so that DisablePanel can restore the plain name.
    cachedPanelName = Owner().name;
    if (!canvasGroup && !(canvasGroup = Owner().Find<CanvasGroup>()))
        throw std::runtime_error(fmt::format("Could not find Canvas Group component on '{}'", Owner().name));
    SetPanelActive(false);
    Owner().SetActive(true);
}

Animator& Panel::anim() {
    if (!anim_ && !(anim_ = Owner().Find<Animator>()))
        throw std::runtime_error(fmt::format("Could not find Animator component on '{}'", Owner().name));
    return *anim_;
}

bool Panel::IsPanelActive() const { return canvas && canvas->IsEnabled(); }
// True while the panel is still enabled but its animator is in the off state, the time between
// BeginHiding and DisablePanel.
bool Panel::IsHiding() { return IsPanelActive() && anim().IsInState(offTransitionName); }

/// A newcomer first sees the coin counter when the first race counts down.
bool Panel::IsHeldBack() const {
    return id == PanelID::Currency && GameManager::raceNumber == 0 &&
           GameManager::state != GameManager::State::Countdown;
}

void Panel::Transition(std::string_view transitionName) {
    // Held back means that requests to hide are dropped too, and startupComplete stays as it was.
    if (IsHeldBack()) return;
    Animator& player = anim();
    startupComplete = true;

    // Any name other than the off transition's counts as showing.
    if (transitionName != offTransitionName)
        BeginShowing();
    else if (IsHiding())
        return;
    else
        BeginHiding();
    if (Owner().IsActiveSelf()) player.PlayFrom(transitionName, 0);
}

void Panel::BeginShowing() {
    PanelManager& manager = *PanelManager::Instance;
    if (!CanvasGroupExtension::IsCanvasGroupActive(*canvasGroup)) EnablePanel();
    if (addToNavigationHistory) manager.AddScreenToNavHistory(id);
    for (const PanelID other : otherPanelsToShow)
        if (!manager.IsScreenEnabled(other) || manager.Get(other).IsHiding()) manager.EnableScreen(other);
    for (const PanelID other : otherPanelsToNotShow) manager.DisableScreen(other);
    onTransitionOn();
    SwapSounds(audioToStopOnEnable, audioToPlayOnEnable);
}

void Panel::BeginHiding() {
    for (const PanelID other : otherPanelsToDisableWithThis) PanelManager::Instance->DisableScreen(other);
    onTransitionOff();
    SwapSounds(audioToStopOnDisable, audioToPlayOnDisable);
}

void Panel::EnablePanel() {
    Owner().name = "[ENABLED]" + cachedPanelName;
    SetPanelActive(true);
}

void Panel::DisablePanel() {
    // The callback is queued for the next frame, not run here, where the panel is still on.
    if (disableCallback) PanelManager::Instance->CallOnNextFrame(disableCallback);
    Owner().name = cachedPanelName;
    SetPanelActive(false);
}

void Panel::SetPanelActive(bool enabled) {
    // The canvas alone tells the present state, so this check must come before the canvas is
    // switched. Repeated calls then change nothing.
    if (IsPanelActive() == enabled) return;
    if (canvas) canvas->SetEnabled(enabled);
    if (graphicRaycaster) graphicRaycaster->SetEnabled(enabled);
    if (canvasGroup) CanvasGroupExtension::SetCanvasGroupActive(*canvasGroup, enabled);
    if (animator) animator->SetEnabled(enabled);
    for (const Ref<SpecialInputHandler>& handler : specialInputHandler) handler->SetEnabled(enabled);
    SetObjectsActive(enabled);
}

void Panel::SetObjectsActive(bool active) {
    for (const Ref<SceneObject>& object : enableObjectsOnEnable)
        if (object) object->SetActive(active);
}

void Panel::OnStartupComplete() {
    // Hides the panel only if no transition has claimed it since Init. The exchange also sets the
    // flag, so a second call does nothing.
    if (!std::exchange(startupComplete, true)) SetPanelActive(false);
}

void Panel::NavigateBack() { PanelManager::Instance->NavigateBack(); }
void Panel::ReturnToScreen(PanelID screen) { PanelManager::Instance->ReturnToScreen(screen); }
