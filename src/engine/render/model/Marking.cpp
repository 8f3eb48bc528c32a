/*
 * Reads a marking's finish, then offers the data to ReadPattern and after it to ReadPatch, and
 * fails if both give null. The limits and the painting that both families use are here too.
 */
#include "engine/render/model/Marking.h"

#include "engine/render/ReadIfThere.h"
#include "engine/render/model/Keys.h"

namespace Modelling {

Marking ReadMarking(const Data& data, const Style& style) {
    Finish finish = style.With(data).finish;
    finish.pigment = style.ReadPigment(data["color"]);
    const bool mixes = finish.pigment.slot == style.finish.pigment.slot;
    Finish recorded = finish;
    // PaintOver uses the alpha of such a colour only as a mixing weight, so it is recorded as
    // opaque.
    if (mixes) recorded.pigment.color.a = 1;
    style.Record(recorded);

    if (data.Find("fade") && !mixes) data.Fail("a fade goes between two plain colours, or two tones of one slot");
    if (Marking pattern = ReadPattern(data, finish)) return pattern;
    if (Marking patch = ReadPatch(data, finish)) return patch;
    data.Fail("expected stripes, a band, checks, wedges, a fade, spots or an outline");
}

Bounds ReadWithin(const Data& data) {
    Bounds within{Vec3(-1e9f), Vec3(1e9f)};
    const Data* limits = data.Find("within");
    if (!limits) return within;
    AllowKeys(*limits, {"x y z"});
    for (const Data& entry : limits->Entries()) {
        const Vec2 range = ReadAs<Vec2>(entry);
        const int axis = entry.Key()[0] - 'x';
        // The two ends may come in either order.
        within.min[axis] = std::min(range.x, range.y);
        within.max[axis] = std::max(range.x, range.y);
    }
    return within;
}

void PaintOver(Face& face, const Finish& finish) {
    face.gloss = finish.gloss;
    face.glow = finish.glow;
    Pigment solid = finish.pigment;
    // An alpha of 0.3 becomes the weight 0.3 of an opaque colour. With another slot the pigment is
    // replaced whole, alpha included.
    const float opacity = std::exchange(solid.color.a, 1);
    for (ShellPoint& point : face.points)
        point.pigment = point.pigment.slot == solid.slot ? point.pigment.MixedWith(solid, opacity) : finish.pigment;
}

}  // namespace Modelling
