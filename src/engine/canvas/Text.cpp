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

Rect Placed(const Rect& ems, Vec2 pen, float size) { return {pen + ems.min * size, pen + ems.max * size}; }

void AddQuad(std::vector<Painter::Vertex>& vertices, const Rect& rect, const Rect& uv, Color color) {
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)})
        vertices.push_back({Vec3(rect.At(corner), 0), uv.At(corner), color});
}

}  // namespace

struct Text::Cache {
    using Source = std::tuple<std::string, AssetRef<Font>, bool, bool>;

    Source source;
    std::unique_ptr<ShapedText> shaped;
    // What it said before, which it often goes back to: a place, a count or a label that is switched.
    Source previousSource;
    std::unique_ptr<ShapedText> previous;
    std::optional<TextFrame> frame;
    TextLayout layout;
    // Layout asks for the size at two widths, the widest and the one it then offers, every frame.
    std::array<std::optional<std::pair<TextFrame, Vec2>>, 2> measured;
    std::map<std::string, AssetRef<Sprite>> pictures;
    // What it was measured from, as layout last looked.
    std::optional<std::pair<Source, TextFrame>> watched;
};

REGISTER_TYPE(Text);

void Text::Describe(Fields<Text>& fields) {
    fields.Inherit<Graphic>();
    FIELDS(text, font, style, size, leastScale, lineSpacing, align, wrap, rich, rightToLeft);
}

Text::Text() : cache_(std::make_unique<Cache>()) {}
Text::~Text() = default;

const ShapedText& Text::Shaped() const {
    const auto source = std::tie(text, font, rich, rightToLeft);
    if (cache_->shaped && cache_->source == source) return *cache_->shaped;

    cache_->frame.reset();
    cache_->measured = {};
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
    if (std::exchange(cache_->frame, frame) != frame) cache_->layout = shaped.Set(frame);
    return cache_->layout;
}

Vec2 Text::ContentSize(float width) const {
    const ShapedText& shaped = Shaped();
    const TextFrame frame = FrameOf({width, 0});
    auto& [latest, older] = cache_->measured;
    if (latest && latest->first == frame) return latest->second;
    if (older && older->first == frame) {
        std::swap(latest, older);
        return latest->second;
    }
    older = std::exchange(latest, std::pair(frame, shaped.Measure(frame)));
    return latest->second;
}

bool Text::ContentChanged() {
    const auto source = std::tie(text, font, rich, rightToLeft);
    const TextFrame frame = FrameOf(Vec2(0));
    if (cache_->watched && cache_->watched->first == source && cache_->watched->second == frame) return false;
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
    if (style && style->shadowColor.a > 0) PaintLetters(brush, style->stroke, style->shadow, style->shadowColor);
    if (style && style->stroke > 0) PaintLetters(brush, style->stroke, Vec2(0), style->strokeColor);
    PaintLetters(brush, 0, Vec2(0), std::nullopt);
    if (rich) PaintPictures(brush);
    if (showsCaret)
        brush.painter.DrawRect(nullptr, Placed(kCaret, brush.rect.min + Arranged().end, Arranged().fontSize),
                               brush.Faded(color));
}

void Text::PaintLetters(const Brush& brush, float stroke, Vec2 offset, std::optional<Color> flatColor) const {
    const TextLayout& layout = Arranged();
    GlyphAtlas& atlas = GlyphAtlas::Shared();
    const Vec2 origin = brush.rect.min + offset * layout.fontSize;

    std::vector<Painter::Vertex> letters, underlines;
    for (const PlacedGlyph& glyph : layout.glyphs) {
        if (!glyph.emphasis->picture.empty()) continue;
        const std::optional<Color> own = flatColor ? flatColor : glyph.emphasis->color;
        const Color tint = brush.Faded(own ? own->WithAlpha(own->a * color.a) : color);
        const Vec2 pen = origin + glyph.pen;

        const GlyphAtlas::Entry entry =
            atlas.Find(*glyph.face, glyph.glyph, glyph.size * brush.pixelsPerUnit, stroke / glyph.face->scale);
        if (!entry.bounds.IsEmpty()) AddQuad(letters, Placed(entry.bounds, pen, glyph.size), entry.uv, tint);

        if (glyph.advance > 0 && (glyph.emphasis->underline || (style && style->underline))) {
            const Rect line{Vec2(0, kUnderlineBottom) - stroke,
                            Vec2(glyph.advance / layout.fontSize, kUnderlineTop) + stroke};
            AddQuad(underlines, Placed(line, pen, layout.fontSize), kUnitRect, tint);
        }
    }
    if (!underlines.empty()) brush.painter.DrawQuads(nullptr, underlines);
    if (!letters.empty()) brush.painter.DrawQuads(&atlas.Sheet(), letters);
}

void Text::PaintPictures(const Brush& brush) const {
    constexpr Rect kPicture{{0, kPictureBottom}, {ShapedText::kPictureEms, kPictureBottom + ShapedText::kPictureEms}};
    for (const PlacedGlyph& glyph : Arranged().glyphs) {
        const std::string& path = glyph.emphasis->picture;
        if (path.empty()) continue;
        const auto [entry, isNew] = cache_->pictures.try_emplace(path);
        AssetRef<Sprite>& sprite = entry->second;
        if (isNew) Log::Guarded([&] { sprite = Sprite::Load(path); });
        if (sprite)
            brush.painter.DrawRect(sprite->texture.get(), Placed(kPicture, brush.rect.min + glyph.pen, glyph.size),
                                   brush.Faded(kWhite.WithAlpha(color.a)));
    }
}
