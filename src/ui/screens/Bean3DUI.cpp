#include "ui/screens/Bean3DUI.h"

#include "engine/resources/Fields.h"

REGISTER_TYPE(Bean3DUI);
