/*
 * Turns a string into painted letters in stages: shaping, which depends on the text, font, markup
 * and direction; arranging, which adds the room and sizes; and building the painter's quads, which
 * is done at each paint. The first two are cached and compare their inputs with those last used,
 * so the fields can be written directly. Measuring for layout uses the same shaped text but keeps
 * its own results. Shaped has to run before a cached frame or measurement is read, because it
 * drops them when the source has changed.
 */
#include "engine/canvas/Text.h"

#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Fields.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/ShapedText.h"
#include "engine/text/Unicode.h"

namespace {

constexpr std::string_view kDefaultFont = "Fonts/Main";

// In ems from the pen.
constexpr float kUnderlineBottom = -0.2f, kUnderlineTop = -0.11f;
constexpr float kPictureBottom = -0.22f;
constexpr Rect kCaret{{0.03f, -0.14f}, {0.11f, 0.8f}};

// Scales a rectangle in ems and moves it to the pen: at size 50 with the pen at x 10, the caret's
// 0.03 to 0.11 becomes 11.5 to 15.5.
Rect Placed(const Rect& ems, Vec2 pen, float size) { return {pen + ems.min * size, pen + ems.max * size}; }

void AddQuad(std::vector<Painter::Vertex>& vertices, const Rect& rect, Color color) {
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)})
        vertices.push_back({Vec3(rect.At(corner), 0), corner, color});
}

/// How a glyph of the sheet, placed at `at`, falls across `rect`.
Painter::Coverage Across(const GlyphAtlas::Entry& entry, const Rect& at, const Rect& rect) {
    // `rect` may be larger than `at`, as when it also spans a shadow, so these coordinates can run
    // past the glyph's own part of the sheet. The second pair returned holds the limits of that
    // part, sorted so that they are in order even if the entry's uv runs backwards.
    const auto uvAt = [&](Vec2 point) { return entry.uv.At((point - at.min) / at.Size()); };
    return {{uvAt(rect.min), uvAt(rect.max)},
            {glm::min(entry.uv.min, entry.uv.max), glm::max(entry.uv.min, entry.uv.max)}};
}

}  // namespace

struct Text::Cache {
    using Source = std::tuple<std::string, AssetRef<Font>, bool, bool>;

    Source source;
    std::unique_ptr<ShapedText> shaped;
    // What it said before, which it often goes back to: a place, a count or a label that is switched.
    Source previousSource;
    std::unique_ptr<ShapedText> previous;
    // What `layout` was set for. Empty means that the layout belongs to other shaped text and has
    // to be made again.
    std::optional<TextFrame> frame;
    TextLayout layout;
    // Layout asks for the size at two widths, the widest and the one it then offers, every frame.
    std::array<std::optional<std::pair<TextFrame, Vec2>>, 2> measured;
    std::map<std::string, AssetRef<Sprite>> pictures;
    // What it was measured from, as layout last looked.
    std::optional<std::pair<Source, TextFrame>> watched;
    float shownPixelsPerEm = 0;  ///< When it was last painted.
};

/// What a text hands the painter, bottom first.
struct Text::Letters {
    std::array<std::vector<Painter::Vertex>, 3> underlines;  ///< Of the shadow, the outline and the fill.
    std::vector<Painter::Letter> under;                      ///< Outlines over shadows.
    std::vector<Painter::Letter> fills;
};

REGISTER_TYPE(Text);

void Text::Describe(Fields<Text>& fields) {
    fields.Inherit<Graphic>();
    FIELDS(text, font, style, size, leastScale, lineSpacing, align, wrap, rich, rightToLeft);
}

Text::Text() : cache_(std::make_unique<Cache>()) {}
Text::~Text() = default;

const ShapedText& Text::Shaped() const {
    // A tuple of references, so the comparison on every call copies no string.
    const auto source = std::tie(text, font, rich, rightToLeft);
    if (cache_->shaped && cache_->source == source) return *cache_->shaped;

    // Both describe the old shaped text, and their keys hold only room and sizes, so they would
    // seem to match the new one if they stayed.
    cache_->frame.reset();
    cache_->measured = {};
    // Going from A to B shapes B and keeps A; going back swaps A in again and finds its source
    // equal, so nothing is shaped. A third text, C, then replaces B, the less recently used of the
    // two.
    std::swap(cache_->shaped, cache_->previous);
    std::swap(cache_->source, cache_->previousSource);
    if (!cache_->shaped || cache_->source != source) {
        cache_->shaped = std::make_unique<ShapedText>(rich ? MarkedText::Rich(text) : MarkedText::Plain(text),
                                                      font ? font : Resources::Load<Font>(kDefaultFont), rightToLeft);
        cache_->source = source;
    }
    return *cache_->shaped;
}

TextFrame Text::FrameOf(Vec2 room) const { return {room, size, size * leastScale, lineSpacing, align.min, wrap}; }

const TextLayout& Text::Arranged() const {
    const ShapedText& shaped = Shaped();
    const TextFrame frame = FrameOf(GetArea().LocalRect().Size());
    // Stores the new frame and compares the old one in one go. An empty optional differs from any
    // frame, so a reset always leads to a new layout.
    if (std::exchange(cache_->frame, frame) != frame) cache_->layout = shaped.Set(frame);
    return cache_->layout;
}

Vec2 Text::ContentSize(float width) const {
    const ShapedText& shaped = Shaped();
    const TextFrame frame = FrameOf({width, 0});
    // A hit on the older entry swaps the two, so a miss drops the one used less recently. Widths
    // 300 and 200 asked in turn both stay cached.
    auto& [latest, older] = cache_->measured;
    if (latest && latest->first == frame) return latest->second;
    if (older && older->first == frame) {
        std::swap(latest, older);
        return latest->second;
    }
    older = std::exchange(latest, std::pair(frame, shaped.Measure(frame)));
    return latest->second;
}

// Asking uses up the answer: what is seen now becomes what the next call compares with, so a
// second caller would miss the change. Colour and style are not compared, as neither takes part in
// measuring.
bool Text::ContentChanged() {
    const auto source = std::tie(text, font, rich, rightToLeft);
    const TextFrame frame = FrameOf(Vec2(0));
    if (cache_->watched && cache_->watched->first == source && cache_->watched->second == frame) return false;
    // The tied references are copied into a tuple that owns its values, so later edits to the
    // fields do not alter it.
    cache_->watched.emplace(source, frame);
    return true;
}

bool Text::Overflows() const { return Arranged().overflows; }
std::string Text::MissingGlyphs() const { return EncodeUtf8(Shaped().MissingCharacters()); }

std::vector<std::string> Text::Lines() const {
    std::vector<std::string> lines;
    for (const std::u32string_view line : Arranged().lines) lines.push_back(EncodeUtf8(line));
    return lines;
}

void Text::Paint(const Brush& brush) const {
    if (color.a <= 0) return;
    PaintLetters(brush);
    if (rich) PaintPictures(brush);
    if (showsCaret)
        brush.painter.DrawRect(nullptr, Placed(kCaret, brush.rect.min + Arranged().end, Arranged().fontSize),
                               brush.Faded(color));
}

void Text::PaintLetters(const Brush& brush) const {
    const float shown = Arranged().fontSize * brush.pixelsPerUnit;
    // Zero stands for never painted, so a first paint does not count as moving; after that, any
    // change of size on screen does.
    const float before = std::exchange(cache_->shownPixelsPerEm, shown);
    const bool moving = before > 0 && before != shown;
    GlyphAtlas& atlas = GlyphAtlas::Shared();
    // All glyphs are looked up before any is drawn, so an attempt that fails halfway leaves
    // nothing on the screen.
    std::optional<Letters> letters = Lay(brush, moving);
    if (!letters) {
        // What the painter holds is drawn from the sheet as it is, and this text from the new one.
        brush.painter.Flush();
        atlas.StartAfresh();
        letters = Lay(brush, moving);
        // There is one retry only. If that fails too, the letters are left out of this paint,
        // while pictures and the caret are still drawn.
        if (!letters) return;
    }

    Painter& painter = brush.painter;
    const auto drawLines = [&](const std::vector<Painter::Vertex>& lines) {
        if (!lines.empty()) painter.DrawQuads(nullptr, lines);
    };
    // Everything that lies under goes before every fill, so the outline or shadow of one letter
    // cannot cover the fill of its neighbour.
    drawLines(letters->underlines[0]);
    drawLines(letters->underlines[1]);
    if (!letters->under.empty()) painter.DrawLetters(atlas.Sheet(), letters->under);
    drawLines(letters->underlines[2]);
    if (!letters->fills.empty()) painter.DrawLetters(atlas.Sheet(), letters->fills);
}

std::optional<Text::Letters> Text::Lay(const Brush& brush, bool moving) const {
    const TextLayout& layout = Arranged();
    GlyphAtlas& atlas = GlyphAtlas::Shared();
    const float stroke = style ? style->stroke : 0, fade = brush.alpha * color.a;
    const bool shadowed = style && style->shadowColor.a > 0, underlined = style && style->underline;
    const Vec2 shadow = shadowed ? style->shadow * layout.fontSize : Vec2(0);

    Letters letters;
    for (const PlacedGlyph& glyph : layout.glyphs) {
        // PaintPictures draws these. Skipping them here also leaves them without an underline.
        if (!glyph.emphasis->picture.empty()) continue;
        // The text's own alpha is already part of `fade`, so it is taken out of the colour here,
        // or it would count twice.
        const Color fill = glyph.emphasis->color.value_or(color.WithAlpha(1));
        const Vec2 pen = brush.rect.min + glyph.pen;
        const auto find = [&](float ems) {
            return atlas.Find(*glyph.face, glyph.glyph, glyph.size * brush.pixelsPerUnit, ems / glyph.face->scale,
                              moving);
        };
        // Without a stroke the bare glyph doubles as the outline, which saves a lookup and gives
        // the shadow its shape.
        const std::optional<GlyphAtlas::Entry> own = find(0), outline = stroke > 0 ? find(stroke) : own;
        if (!own || !outline) return std::nullopt;

        const Rect filled = Placed(own->bounds, pen, glyph.size);
        // A glyph without ink, such as a space, adds no letter but can still be underlined below.
        if (!own->bounds.IsEmpty())
            letters.fills.push_back(
                {.rect = filled, .coverage = Across(*own, filled, filled), .color = fill, .fade = fade});
        if ((stroke > 0 || shadowed) && !outline->bounds.IsEmpty()) {
            // The shadow is the outlined glyph moved; without an outline, it is all there is under the fill.
            const Rect outlined = Placed(outline->bounds, pen, glyph.size);
            const Rect shadowing = Placed(outline->bounds, pen + shadow, glyph.size);
            const Rect& lowest = stroke > 0 ? outlined : shadowing;
            Painter::Letter& under = letters.under.emplace_back();
            // With both an outline and a shadow, one quad spans the two. The outline is then
            // sampled through `coverage` and the shadow through `shadowUv`, each mapped across the
            // same larger rectangle.
            under.rect = stroke > 0 && shadowed ? outlined.Union(shadowing) : lowest;
            under.coverage = Across(*outline, lowest, under.rect);
            under.color = stroke > 0 ? style->strokeColor : style->shadowColor;
            if (stroke > 0 && shadowed) {
                under.shadowUv = Across(*outline, shadowing, under.rect).uv;
                under.shadowColor = style->shadowColor;
            }
            // Tells the painter where the fill will lie over this quad, and how opaque it will be.
            if (!own->bounds.IsEmpty()) under.over = Across(*own, filled, under.rect), under.overAlpha = fill.a;
            under.fade = fade;
        }

        // The line is as long as the advance, so a mark that does not move the pen has none.
        if (glyph.advance > 0 && (glyph.emphasis->underline || underlined)) {
            const auto underline = [&](size_t layer, float grown, Vec2 offset, Color tint) {
                // Grown on all sides by the stroke: with 0.05, the line from -0.2 to -0.11 reaches
                // from -0.25 to -0.06. It is measured in the layout's font size rather than the
                // glyph's, so it stays level across glyphs of different sizes.
                const Rect line{Vec2(0, kUnderlineBottom) - grown,
                                Vec2(glyph.advance / layout.fontSize, kUnderlineTop) + grown};
                AddQuad(letters.underlines[layer], Placed(line, pen + offset, layout.fontSize),
                        tint.WithAlpha(tint.a * fade));
            };
            if (shadowed) underline(0, stroke, shadow, style->shadowColor);
            if (stroke > 0) underline(1, stroke, Vec2(0), style->strokeColor);
            underline(2, 0, Vec2(0), fill);
        }
    }
    return letters;
}

void Text::PaintPictures(const Brush& brush) const {
    constexpr Rect kPicture{{0, kPictureBottom}, {ShapedText::kPictureEms, kPictureBottom + ShapedText::kPictureEms}};
    for (const PlacedGlyph& glyph : Arranged().glyphs) {
        const std::string& path = glyph.emphasis->picture;
        if (path.empty()) continue;
        // The entry is added before loading, so a picture that cannot be loaded is tried once,
        // stays empty and is passed over at later paints.
        const auto [entry, isNew] = cache_->pictures.try_emplace(path);
        AssetRef<Sprite>& sprite = entry->second;
        if (isNew) Log::Guarded([&] { sprite = Sprite::Load(path); });
        // White keeps the picture's own colours; only the text's alpha is applied to it.
        if (sprite)
            brush.painter.DrawRect(sprite->texture.get(), Placed(kPicture, brush.rect.min + glyph.pen, glyph.size),
                                   brush.Faded(kWhite.WithAlpha(color.a)));
    }
}
