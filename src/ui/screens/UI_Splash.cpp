#include "ui/screens/UI_Splash.h"

#include "engine/resources/Fields.h"

REGISTER_TYPE(UI_Splash);
