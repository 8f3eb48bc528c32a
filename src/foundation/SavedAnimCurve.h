#pragma once

#include "core/Curve.h"
#include "engine/resources/Resources.h"

/// A curve kept as an asset, so that several templates can share it.
class SavedAnimCurve final : public Asset {
public:
    Curve curve;
    float averageValue = 0;

    static void Describe(Fields<SavedAnimCurve>& fields);

    float Evaluate(float time) const { return curve.Evaluate(time); }
    /// The index of the last key that is not after `time`; -1 when all are.
    int GetLastKey(float time) const;
    bool IsTimePastEnd(float time) const { return curve.EndTime() < time; }
};
