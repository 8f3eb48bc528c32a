#pragma once

#include "core/Random.h"

class Data;
class SceneObject;

/// A number picked at random between two. Data gives one number, or both.
struct Spread {
    float min = 0;
    float max = min;

    float Pick(RandomStream& random) const { return random.Range(min, max); }
    void ReadFrom(const Data& data, SceneObject*);
};
