#include "events/panels/UI_EventSummary.h"

#include "engine/resources/Fields.h"

REGISTER_TYPE(UI_EventSummary);
