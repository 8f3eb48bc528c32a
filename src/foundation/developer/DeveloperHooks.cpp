#include "foundation/developer/DeveloperHooks.h"

#include "engine/resources/Fields.h"

REGISTER_TYPE(Framerate);
REGISTER_TYPE(DebugFastForward);
REGISTER_TYPE(DrawHelper);
