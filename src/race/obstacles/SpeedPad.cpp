#include "race/obstacles/SpeedPad.h"

#include "engine/resources/Fields.h"

REGISTER_TYPE(SpeedPad);

void SpeedPad::Describe(Fields<SpeedPad>& fields) {
    FIELDS(speedMultiplier, accelerationRate, postLeaveDeaccelerationRate);
}
