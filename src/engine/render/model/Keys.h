// Small readers that the parts of the model format share.
#pragma once

#include "core/Math.h"

#include <initializer_list>
#include <string_view>

class Data;

namespace Modelling {

/// Fails at the first key that is in none of these lists, each of which is words with spaces between them.
void AllowKeys(const Data& data, std::initializer_list<std::string_view> lists);
/// "x", "y" or "z" as 0, 1 or 2.
int ReadAxis(const Data& data);
Vec3 AxisVector(int axis);

/// One of a model's six sides, with the two of the model's own axes that lie in it.
struct Side {
    Vec3 outward, u, v;

    /// front (+z), back, right (+x), left, top or bottom.
    static Side Read(const Data& data);
};

}  // namespace Modelling
