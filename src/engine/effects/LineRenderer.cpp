/*
 * Gives the ribbon its stored points, converting a copy to world space when they are local, so the
 * field keeps what was set.
 */
#include "engine/effects/LineRenderer.h"

#include "engine/resources/Fields.h"

REGISTER_TYPE(LineRenderer);

void LineRenderer::Describe(Fields<LineRenderer>& fields) {
    fields.Inherit<Ribbon>();
    FIELDS(points, localSpace);
}

std::vector<Vec3> LineRenderer::Points() const {
    std::vector<Vec3> world = points;
    if (localSpace)
        for (Vec3& point : world) point = Owner().PointToWorld(point);
    return world;
}
