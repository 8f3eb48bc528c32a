/*
 * Draws a sprite as one quad or, when it has a border, as up to nine. Both ways apply the fill and
 * fade the colour by the groups above.
 */
#include "engine/canvas/Image.h"

#include "engine/render/Painter.h"
#include "engine/resources/Fields.h"

namespace {

Rect PartOf(const Rect& whole, const Rect& fractions) { return {whole.At(fractions.min), whole.At(fractions.max)}; }

// The smaller scale wins so that neither side overflows: a 50 by 50 shape in a 200 by 100 room
// gets scale 2 and is centred as 100 by 100.
Rect LargestIn(const Rect& room, Vec2 shape) {
    const Vec2 scales = room.Size() / shape, half = shape * std::min(scales.x, scales.y) / 2.0f;
    return {room.Center() - half, room.Center() + half};
}

}  // namespace

REGISTER_TYPE(Image);

void Image::Describe(Fields<Image>& fields) {
    fields.Inherit<Graphic>();
    FIELDS(sprite, keepAspect, fill, uvOffset, uvSize);
}

Rect Image::FilledPart() const { return {Vec2(0), Vec2(Clamp01(fill), 1)}; }

void Image::Paint(const Brush& brush) const {
    const Sprite* shown = ShownSprite().get();
    if (!shown || fill <= 0 || color.a <= 0) return;
    if (shown->border != Vec4(0)) return PaintSliced(brush, *shown);

    const Rect rect = keepAspect ? LargestIn(brush.rect, shown->Size() * uvSize) : brush.rect;
    const Rect uv{uvOffset, uvOffset + uvSize};
    // The same fractions cut the target and the uvs, so a fill of 0.25 shows the left quarter
    // unsqueezed.
    brush.painter.DrawRect(shown->texture.get(), PartOf(rect, FilledPart()), brush.Faded(color),
                           PartOf(uv, FilledPart()));
}

void Image::PaintSliced(const Brush& brush, const Sprite& shown) const {
    const Rect rect = PartOf(brush.rect, FilledPart());
    const Vec2 low(shown.border.x, shown.border.y), high(shown.border.z, shown.border.w);
    // Borders that do not fit shrink together: 30 and 30 in a width of 40 become 20 each, with no
    // middle. The small floor avoids dividing by zero on an axis without borders.
    const Vec2 squeeze = glm::min(rect.Size() / glm::max(low + high, 1e-3f), 1.0f);
    const Vec2 cuts[] = {rect.min, rect.min + low * squeeze, rect.max - high * squeeze, rect.max};
    const Vec2 uvs[] = {Vec2(0), low / shown.Size(), 1.0f - high / shown.Size(), Vec2(1)};

    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            const auto cell = [&](const Vec2* at) { return Rect{{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}}; };
            if (!cell(cuts).IsEmpty())
                brush.painter.DrawRect(shown.texture.get(), cell(cuts), brush.Faded(color), cell(uvs));
        }
}
