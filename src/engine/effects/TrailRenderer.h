#pragma once

#include "engine/effects/Ribbon.h"

/// The way that its object has lately come, beginning at the object. It keeps its points while it is inactive.
class TrailRenderer final : public Ribbon {
public:
    float time = 0.4f;      ///< Seconds that a point lasts.
    float spacing = 0.15f;  ///< Metres between points.
    bool emitting = true;

    static void Describe(Fields<TrailRenderer>& fields);

    void Clear() { marks_.clear(); }
    int PointCount() const { return marks_.size(); }

    void LateTick() override;

private:
    struct Mark {
        Vec3 position;
        float time;
    };

    std::vector<Vec3> Points() const override;

    std::deque<Mark> marks_;  ///< The newest first.
};
