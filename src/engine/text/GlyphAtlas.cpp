#include "engine/text/GlyphAtlas.h"

#include "engine/text/Typeface.h"

namespace {

constexpr float kStepsPerOctave = 3;
constexpr float kLeastPixels = 12, kMostPixels = 320;
constexpr int kBorder = 1;  // Blank pixels around each glyph, for filtering to fade into.
constexpr int kShelfStep = 8;

float StepsOf(float pixels) { return std::log2(std::clamp(pixels, kLeastPixels, kMostPixels)) * kStepsPerOctave; }

/// Small glyphs are drawn larger than they are shown, which keeps them sharp wherever they fall between pixels.
int SizeStep(float pixelsPerEm) {
    const float oversampling = Lerp(1.5f, 1.0f, InverseLerp(32, 128, pixelsPerEm));
    return std::ceil(StepsOf(pixelsPerEm * oversampling));
}

/// Shown at down to half its size, a glyph loses nothing: each pixel still takes in every texel under it.
int LargestMovingStep(float pixelsPerEm) {
    return std::max<int>(SizeStep(pixelsPerEm), std::floor(StepsOf(2 * pixelsPerEm)));
}

}  // namespace

GlyphAtlas& GlyphAtlas::Shared() {
    [[clang::no_destroy]] static GlyphAtlas atlas;
    return atlas;
}

std::optional<GlyphAtlas::Entry> GlyphAtlas::Find(const Font::Face& face, uint32_t glyph, float pixelsPerEm,
                                                  float stroke, bool moving) {
    const Key key{&face.Open(), glyph, face.weight, stroke, SizeStep(pixelsPerEm)};
    const auto found = entries_.lower_bound(key);
    const auto isLargerWithin = [&](const Key& other) {
        return std::tie(other.typeface, other.glyph, other.weight, other.stroke) ==
                   std::tie(key.typeface, key.glyph, key.weight, key.stroke) &&
               other.sizeStep <= LargestMovingStep(pixelsPerEm);
    };
    if (found != entries_.end() && (found->first == key || (moving && isLargerWithin(found->first))))
        return found->second;
    const std::optional<Entry> added = Add(key);
    if (added) entries_.emplace_hint(found, key, *added);
    return added;
}

std::optional<GlyphAtlas::Entry> GlyphAtlas::Add(const Key& key) {
    const float pixelsPerEm = std::exp2(key.sizeStep / kStepsPerOctave);
    const GlyphBitmap bitmap = key.typeface->Rasterise(key.glyph, pixelsPerEm, key.weight, key.stroke);
    if (bitmap.pixels.empty()) return Entry{};

    const glm::ivec2 size = bitmap.size + 2 * kBorder;
    const std::optional<glm::ivec2> place = Allocate(size + kBorder);
    if (!place) return std::nullopt;
    sheet_.Write(*place + kBorder, bitmap.size, bitmap.pixels);

    // The bitmap's top row is its first, so it hangs upside down on the sheet.
    const Vec2 low(bitmap.corner - kBorder), uvCorner = Vec2(*place) / float(kSide), uvSize = Vec2(size) / float(kSide);
    return Entry{{low / pixelsPerEm, (low + Vec2(size)) / pixelsPerEm},
                 {uvCorner + Vec2(0, uvSize.y), uvCorner + Vec2(uvSize.x, 0)}};
}

std::optional<glm::ivec2> GlyphAtlas::Allocate(glm::ivec2 size) {
    const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    auto shelf = std::ranges::find_if(shelves_, [&](const Shelf& other) {
        return other.height >= height && other.height <= height * 5 / 4 && other.used + size.x <= kSide;
    });
    if (shelf == shelves_.end()) {
        const int y = shelves_.empty() ? kBorder : shelves_.back().y + shelves_.back().height;
        if (y + height > kSide || kBorder + size.x > kSide) return std::nullopt;
        shelf = shelves_.insert(shelves_.end(), {y, height, kBorder});
    }
    return glm::ivec2(std::exchange(shelf->used, shelf->used + size.x), shelf->y);
}

void GlyphAtlas::StartAfresh() {
    entries_.clear();
    shelves_.clear();
    sheet_.Clear();
}
