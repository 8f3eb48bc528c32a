#include "analytics/device/RateMe.h"

#include "engine/resources/Fields.h"

REGISTER_TYPE(RateMe);

void RateMe::Describe(Fields<RateMe>& fields) { METHODS(OpenAppStore); }
