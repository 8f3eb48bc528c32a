#include "race/racers/PlayerDisplayManager.h"

void PlayerDisplayManager::UpdatePlacements() {}  // TODO
