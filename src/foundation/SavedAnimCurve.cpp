#include "foundation/SavedAnimCurve.h"

#include "engine/resources/Fields.h"

REGISTER_TYPE(SavedAnimCurve);

void SavedAnimCurve::Describe(Fields<SavedAnimCurve>& fields) { FIELDS(curve, averageValue); }

int SavedAnimCurve::GetLastKey(float time) const {
    return std::ranges::upper_bound(curve.keys, time, {}, &Curve::Key::time) - curve.keys.begin() - 1;
}
