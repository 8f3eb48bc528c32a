#include "events/ThemedEventManager.h"
#include "race/GameManager.h"

namespace ThemedEventManager {

bool IsAbleToTransitionEvent() { return false; }  // TODO
bool IsAbleToShowGoalChest() { return false; }    // TODO
bool IsExtensionBeingOffered() { return false; }  // TODO

}  // namespace ThemedEventManager
