/*
 * Lists the fields that data can set on a surface, and holds the list that `OnActivated` fills.
 */
#include "engine/render/Surface.h"

#include "engine/resources/Fields.h"

REGISTER_TYPE(Surface);

void Surface::Describe(Fields<Surface>& fields) {
    fields.Priority(kEnginePriority);
    FIELDS(worldSpace, alwaysOnTop, sortingOrder);
}

LiveList<Surface>& Surface::All() {
    static LiveList<Surface> all;
    return all;
}
