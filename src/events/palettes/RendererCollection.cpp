#include "events/palettes/RendererCollection.h"

#include "engine/resources/Fields.h"

REGISTER_TYPE(RendererCollection);
