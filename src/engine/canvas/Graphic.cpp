/*
 * Registers the graphic base type and describes the fields its derived types inherit.
 */
#include "engine/canvas/Graphic.h"

#include "engine/resources/Fields.h"

REGISTER_TYPE(Graphic);

void Graphic::Describe(Fields<Graphic>& fields) {
    fields.Priority(kWidgetPriority);
    FIELDS(color, additive, blocksTouches);
}
