/*
 * Records where the object has been and offers those marks to Ribbon as its points. LateTick()
 * drops old marks and adds new ones; Points() puts the object's present place in front while
 * emitting.
 */
#include "engine/effects/TrailRenderer.h"

#include "engine/effects/EffectPriority.h"
#include "engine/resources/Fields.h"
#include "engine/scene/Time.h"

REGISTER_TYPE(TrailRenderer);

void TrailRenderer::Describe(Fields<TrailRenderer>& fields) {
    fields.Inherit<Ribbon>();
    fields.Priority(kEffectPriority);
    FIELDS(time, spacing, emitting);
    METHODS(Clear);
}

void TrailRenderer::LateTick() {
    const Vec3 position = Owner().Position();
    while (!marks_.empty() && Time::Now() - marks_.back().time > time) marks_.pop_back();
    // Marks go in at the front, so the oldest are at the back and expiry can stop at the first one
    // still young enough.
    if (emitting && (marks_.empty() || glm::distance(marks_.front().position, position) >= spacing))
        marks_.push_front({position, Time::Now()});
}

std::vector<Vec3> TrailRenderer::Points() const {
    std::vector<Vec3> points;
    // Joins the strip to the object between marks. Skipping an equal position avoids a doubled
    // first point.
    if (emitting && !marks_.empty() && marks_.front().position != Owner().Position())
        points.push_back(Owner().Position());
    for (const Mark& mark : marks_) points.push_back(mark.position);
    return points;
}
