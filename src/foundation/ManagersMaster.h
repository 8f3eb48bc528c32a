/*
 * Gives the whole game static access to one scene component and, through it, to the managers it
 * refers to. An accessor reads the matching private reference from `instance`, so it can be used
 * only once OnCreated has set that. Start-up, the per-frame work and saving hang on the
 * component's life-cycle overrides. The player's racer is kept apart in a static of its own, as it
 * is placed at start-up from a template.
 */
#pragma once

#include "engine/resources/Resources.h"
#include "engine/scene/Component.h"

// Declarations are enough here, as the managers appear only as Ref arguments. A source file that
// calls into a manager includes that manager's own header.
class ActionCalloutManager;
class AdManager;
class AnalyticsManager;
class AudioFilesSelectionManager;
class BotManager;
class ColourManager;
class CountdownManager;
class FXMaster;
class FeedbackEffects;
class GoalListener;
class HapticsManager;
class InputManager;
class InterpolationController;
class LeagueManager;
class LevelManager;
class MenuManager;
class ObjectOfInterestManager;
class PlayTimeTracker;
class Player;
class PlayerDisplayManager;
class RotatorManager;
class Template;

/// Knows the game scene's managers, starts the game up in order, and saves it.
class ManagersMaster final : public Component {
public:
    /// Before the game's other components, the interface above all. A manager whose OnCreated must have run by the
    /// start-up declares a lower one.
    static constexpr int kPriority = -100;

    // Empty until OnCreated assigns it. Save tests it, but the accessors below do not, so code
    // that may run before start-up must test it first.
    static inline Ref<ManagersMaster> instance;
    /// The player's racer.
    static inline Ref<::Player> Player;

    // Within this class the accessor's name hides the type's name, so each type is written with a
    // leading ::. An accessor added without it would not name the class.
    static Ref<::InputManager> InputManager() { return instance->inputManager; }
    static Ref<::AudioFilesSelectionManager> AudioFilesSelectionManager() {
        return instance->audioFilesSelectionManager;
    }
    static Ref<::LevelManager> LevelManager() { return instance->levelManager; }
    static Ref<::PlayerDisplayManager> PlayerDisplayManager() { return instance->playerDisplayManager; }
    static Ref<::BotManager> BotManager() { return instance->botManager; }
    static Ref<::RotatorManager> RotatorManager() { return instance->rotatorManager; }
    static Ref<::FXMaster> FXMaster() { return instance->fxMaster; }
    static Ref<::ColourManager> ColourManager() { return instance->colourManager; }
    static Ref<::InterpolationController> InterpolationController() { return instance->interpolationController; }
    static Ref<::AnalyticsManager> AnalyticsManager() { return instance->analyticsManager; }
    static Ref<::PlayTimeTracker> PlayTimeTracker() { return instance->playTimeTracker; }
    // Spelled with a capital D, unlike the AdManager type that it returns.
    static Ref<::AdManager> ADManager() { return instance->adManager; }
    static Ref<::LeagueManager> LeagueManager() { return instance->leagueManager; }
    static Ref<::HapticsManager> HapticsManager() { return instance->hapticsManager; }
    static Ref<::MenuManager> MenuManager() { return instance->menuManager; }
    // Returns the FeedbackEffects component; no type is called FeedbackEffectsManager here.
    static Ref<::FeedbackEffects> FeedbackEffectsManager() { return instance->feedbackEffectsManager; }
    static Ref<::ActionCalloutManager> ActionCalloutManager() { return instance->actionCalloutManager; }
    static Ref<::ObjectOfInterestManager> ObjectOfInterestManager() { return instance->objectsOfInterestManager; }
    static Ref<::CountdownManager> CountdownManager() { return instance->countdownManager; }
    static Ref<::GoalListener> GoalListener() { return instance->goalListener; }

    /// Saves everything, and flushes the store.
    static void Save();

    // Lists the private references below by member name, so renaming one means changing the list
    // too.
    static void Describe(Fields<ManagersMaster>& fields);
    void OnCreated() override;
    // The game itself starts here rather than in OnCreated, which only prepares the managers.
    void OnFirstFrame() override;
    void Tick() override;
    void OnAppPaused(bool paused) override;
    // Takes the same path as a pause, so quitting soon after a pause simply saves again.
    void OnAppQuitting() override { Save(); }

private:
    // A template and not a racer: OnCreated places it once and keeps the result in the static
    // Player.
    AssetRef<Template> playerTemplate;
    // Each reference from here to goalListener is read by the accessor of its type, and nothing in
    // this class changes it after loading.
    Ref<::InputManager> inputManager;
    Ref<::AudioFilesSelectionManager> audioFilesSelectionManager;
    Ref<::LevelManager> levelManager;
    Ref<::PlayerDisplayManager> playerDisplayManager;
    Ref<::BotManager> botManager;
    Ref<::RotatorManager> rotatorManager;
    Ref<::FXMaster> fxMaster;
    Ref<::ColourManager> colourManager;
    Ref<::InterpolationController> interpolationController;
    Ref<::AnalyticsManager> analyticsManager;
    Ref<::PlayTimeTracker> playTimeTracker;
    Ref<::AdManager> adManager;
    Ref<::LeagueManager> leagueManager;
    Ref<::HapticsManager> hapticsManager;
    Ref<::MenuManager> menuManager;
    Ref<::FeedbackEffects> feedbackEffectsManager;
    Ref<::ActionCalloutManager> actionCalloutManager;
    Ref<::ObjectOfInterestManager> objectsOfInterestManager;
    Ref<::CountdownManager> countdownManager;
    Ref<::GoalListener> goalListener;
    // Turns true at the end of OnCreated and is not set back. Until then Save returns early, which
    // protects stored records when start-up breaks off.
    bool hasStarted = false;
};
