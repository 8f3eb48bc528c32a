#include "race/camera/GameCamera.h"

void GameCamera::ForceUpdatePosition() {}  // TODO
