/*
 * Starts the game's systems in a fixed order, drives two of them each frame and saves progress.
 * OnCreated publishes the instance, places the player and runs the Init calls, and OnFirstFrame
 * then starts GameManager. Pausing and quitting both end in the static Save, which does nothing
 * until OnCreated has run to its end.
 */
#include "foundation/ManagersMaster.h"

#include "analytics/adverts/AdManager.h"
#include "analytics/device/HapticsManager.h"
#include "analytics/device/RateMe.h"
#include "analytics/telemetry/AnalyticsManager.h"
#include "engine/resources/Fields.h"
#include "engine/resources/Template.h"
#include "events/ThemedEventManager.h"
#include "events/palettes/ColourManager.h"
#include "foundation/ObjectOfInterestManager.h"
#include "foundation/PlayTimeTracker.h"
#include "foundation/countdowns/CountdownManager.h"
#include "foundation/migrations/UpdateHandler.h"
#include "foundation/prefs/PrefsValueHandler.h"
#include "progression/callouts/ActionCalloutManager.h"
#include "progression/goals/GoalListener.h"
#include "progression/goals/GoalManager.h"
#include "progression/inventory/InventoryManager.h"
#include "progression/league/LeagueManager.h"
#include "progression/rewards/RewardManager.h"
#include "progression/training/UpgradeManager.h"
#include "race/GameManager.h"
#include "race/bean/InterpolationController.h"
#include "race/effects/FXMaster.h"
#include "race/effects/FeedbackEffects.h"
#include "race/input/InputManager.h"
#include "race/obstacles/Rotators.h"
#include "race/racers/BotManager.h"
#include "race/racers/Player.h"
#include "race/racers/PlayerDisplayManager.h"
#include "race/stages/LevelManager.h"
#include "ui/audio/AudioFilesSelectionManager.h"
#include "ui/panels/PanelManager.h"
#include "ui/screens/MenuManager.h"

REGISTER_TYPE(ManagersMaster);

void ManagersMaster::Describe(Fields<ManagersMaster>& fields) {
    // Sets this component's place in the start-up order, which the other components' use of
    // `instance` depends on.
    fields.Priority(kPriority);
    // No code in this class assigns these references, so a new manager needs an entry here besides
    // its member and accessor.
    FIELDS(playerTemplate, objectsOfInterestManager, countdownManager, playTimeTracker);

    FIELDS(inputManager);

    FIELDS(interpolationController);

    FIELDS(levelManager, playerDisplayManager, botManager);

    FIELDS(rotatorManager);

    FIELDS(fxMaster, feedbackEffectsManager);

    FIELDS(colourManager);

    FIELDS(audioFilesSelectionManager);

    FIELDS(menuManager, leagueManager);

    FIELDS(actionCalloutManager);

    FIELDS(goalListener);

    FIELDS(analyticsManager, adManager, hapticsManager);
}

void ManagersMaster::OnCreated() {
    // First of all, because the static accessors read through it and the Init calls below may use
    // them.
    instance = this;
    audioFilesSelectionManager->Init();

    // Placed before the Init calls, so that they can already reach the player. The :: picks the
    // class, as the static member has the same name.
    Player = playerTemplate->Place().Get<::Player>();

    countdownManager->Init();
    UpdateHandler::Init();
    ThemedEventManager::Init();
    GameManager::Init();
    InventoryManager::Init();

    // Stays below InventoryManager::Init, so that the inventory has been set up before the
    // player's look is refreshed.
    Player->RefreshCosmetics();
    botManager->Init();
    playerDisplayManager->Init();

    RewardManager::Init();
    UpgradeManager::Init();
    GoalManager::Init();
    // Runs after every Init above, so the update works on managers that are already set up.
    UpdateHandler::UpdateToLatest();
    // Must stay last: an exception earlier leaves it false, and Save then writes nothing.
    hasStarted = true;
}

void ManagersMaster::OnFirstFrame() { GameManager::Start(); }

void ManagersMaster::Tick() {
    // GameManager goes first in each frame, so the event update sees the state that it leaves.
    GameManager::Update();
    ThemedEventManager::Update();
}

void ManagersMaster::OnAppPaused(bool paused) {
    // A phone may kill a paused game without another word.
    if (paused) Save();
}

void ManagersMaster::Save() {
    // After a start-up that failed half way, saving would write empty records over those not yet loaded.
    if (!instance || !instance->hasStarted) return;
    InventoryManager::Save();
    GoalManager::Save();

    ActionCalloutManager()->Save();

    CountdownManager()->Save();
    // The panel manager is not one of the references held here, so both it and its rateMe are
    // tested before use.
    if (PanelManager::Instance && PanelManager::Instance->rateMe) PanelManager::Instance->rateMe->Save();
    // Comes last so that preferences changed by the saves above are part of the same flush. A new
    // manager's save belongs before it.
    PrefsValueHandler::SaveAllDirtyPrefs();
}
