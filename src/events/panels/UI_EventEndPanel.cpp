#include "events/panels/UI_EventEndPanel.h"

#include "engine/resources/Fields.h"

REGISTER_TYPE(UI_EventEndPanel);
