/*
 * Decides whether a contact may cut, and along which plane.
 */
#include "race/obstacles/DirectionalCutter.h"

#include "engine/resources/Fields.h"

REGISTER_TYPE(DirectionalCutter);

void DirectionalCutter::Describe(Fields<DirectionalCutter>& fields) {
    FIELDS(directionsToCut, cutterCenter, dotToCut, forceNormal, forcedNormal);
}

bool DirectionalCutter::IsCutValid(Vec3 contactPoint) const {
    return directionsToCut.empty() || std::ranges::any_of(directionsToCut, [&](Vec3 edge) {
               // Turns the edge into world space first. For unit edges, 0.71 allows about 45
               // degrees either way.
               return glm::dot(Owner().Rotation() * edge, Normalized(contactPoint - cutterCenter->Position())) >
                      dotToCut;
           });
}

Vec3 DirectionalCutter::GetCutNormal(Vec3 collisionNormal) const {
    return forceNormal ? Owner().Rotation() * forcedNormal : glm::cross(collisionNormal, kUp);
}
