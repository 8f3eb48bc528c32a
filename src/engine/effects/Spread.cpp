/*
 * Reads both ends as one vector, x into min and y into max.
 */
#include "engine/effects/Spread.h"

#include "engine/resources/Read.h"

void Spread::ReadFrom(const Data& data, SceneObject*) {
    const Vec2 ends = ReadAs<Vec2>(data);
    *this = {ends.x, ends.y};
}
