#include "foundation/ManagersMaster.h"

#include "engine/resources/Fields.h"
#include "engine/resources/Template.h"
#include "foundation/ObjectOfInterestManager.h"
#include "foundation/prefs/PrefsValueHandler.h"
#include "race/GameManager.h"
#include "race/input/InputManager.h"
#include "ui/audio/AudioFilesSelectionManager.h"

REGISTER_TYPE(ManagersMaster);

void ManagersMaster::Describe(Fields<ManagersMaster>& fields) {
    fields.Priority(kPriority);
    FIELDS(playerTemplate, objectsOfInterestManager);

    FIELDS(inputManager);

    // TODO FIELDS(interpolationController);

    // TODO FIELDS(levelManager, playerDisplayManager, botManager);

    // TODO FIELDS(rotatorManager);

    // TODO FIELDS(fxMaster, feedbackEffectsManager);

    // TODO FIELDS(colourManager);

    FIELDS(audioFilesSelectionManager);

    // TODO FIELDS(menuManager);

    // TODO FIELDS(leagueManager, actionCalloutManager, goalListener);

    // TODO FIELDS(analyticsManager, adManager, hapticsManager);
}

void ManagersMaster::OnCreated() {
    instance = this;
    audioFilesSelectionManager->Init();

    // TODO Player = playerTemplate->Place().Get<::Player>();

    GameManager::Init();

    // TODO Player->RefreshCosmetics();
    // TODO botManager->Init();
    // TODO playerDisplayManager->Init();

    // TODO rewards, training and goals
}

void ManagersMaster::OnFirstFrame() { GameManager::Start(); }

void ManagersMaster::Tick() { GameManager::Update(); }

void ManagersMaster::OnAppPaused(bool paused) {
    // A phone may kill a paused game without another word.
    if (paused) Save();
}

void ManagersMaster::Save() {
    // TODO inventory and goals

    // TODO ActionCalloutManager()->Save();

    // TODO countdowns

    // TODO the rate prompt's Save

    PrefsValueHandler::SaveAllDirtyPrefs();
}
