#include "race/obstacles/PhysicsFlatten.h"

#include "engine/resources/Fields.h"

REGISTER_TYPE(PhysicsFlatten);

void PhysicsFlatten::Describe(Fields<PhysicsFlatten>& fields) {
    FIELDS(endScale, flattenDuration, fxToPlayOnCrush, playerAttachPoint);
}
