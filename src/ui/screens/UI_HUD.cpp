/*
 * Registers the race overlay's type; its behaviour is all inline.
 */
#include "ui/screens/UI_HUD.h"

#include "engine/resources/Fields.h"

REGISTER_TYPE(UI_HUD);
