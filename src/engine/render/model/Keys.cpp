/*
 * Turns words of the model format into axes and sides, and calls Fail on the entry at fault when a
 * word or key is unknown.
 */
#include "engine/render/model/Keys.h"

#include "core/Strings.h"
#include "engine/resources/Data.h"

#include <fmt/format.h>

namespace Modelling {

void AllowKeys(const Data& data, std::initializer_list<std::string_view> lists) {
    for (const Data& entry : data.Entries()) {
        const auto hasKey = [&](std::string_view list) {
            return std::ranges::count(Split(list, ' '), entry.Key()) > 0;
        };
        if (std::ranges::none_of(lists, hasKey)) entry.Fail(fmt::format("'{}' has no meaning here", entry.Key()));
    }
}

int ReadAxis(const Data& data) {
    const std::string& name = data.AsText();
    if (name != "x" && name != "y" && name != "z") data.Fail("expected x, y or z");
    // The check above keeps this within 0 to 2.
    return name[0] - 'x';
}

Vec3 AxisVector(int axis) { return Mat4(1)[axis]; }

// Opposite sides share u and v, so u on the back still runs along +x, which is leftward to someone
// who looks at the back.
Side Side::Read(const Data& data) {
    const std::string& name = data.AsText();
    if (name == "front" || name == "back") return {name == "front" ? kForward : -kForward, kRight, kUp};
    if (name == "right" || name == "left") return {name == "right" ? kRight : -kRight, kForward, kUp};
    if (name == "top" || name == "bottom") return {name == "top" ? kUp : -kUp, kRight, kForward};
    data.Fail("expected front, back, left, right, top or bottom");
}

}  // namespace Modelling
