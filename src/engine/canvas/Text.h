#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/text/Font.h"

class ShapedText;
class Sprite;
struct TextFrame;
struct TextLayout;

/// Text in any script, which wraps and shrinks so that it never leaves its area.
/// Change its fields freely: it is shaped again only when it is next needed.
class Text final : public Graphic {
public:
    std::string text;
    AssetRef<Font> font;        ///< Fonts/Main when absent.
    AssetRef<TextStyle> style;  ///< Bare letters when absent.
    float size = 56;            ///< Of an em, in canvas units.
    float leastScale = 0.55f;   ///< Of `size`. Having to shrink further than this is an overflow.
    float lineSpacing = 1;
    Anchor align;
    bool wrap = true;
    bool rich = false;         ///< Reads markup (engine/text/Markup.h). Leave it off for what a player has typed.
    bool rightToLeft = false;  ///< Otherwise the first letter decides.
    bool showsCaret = false;

    static void Describe(Fields<Text>& fields);
    Text();
    ~Text() override;

    /// Whether it fits its area only below its least size, or with a word split.
    bool Overflows() const;
    /// The characters that its font cannot show, as UTF-8.
    std::string MissingGlyphs() const;
    /// As wrapped, without markup.
    std::vector<std::string> Lines() const;

    void Paint(const Brush& brush) const override;
    Vec2 ContentSize(float width) const override;
    bool ContentChanged() override;

private:
    struct Cache;
    struct Letters;

    const ShapedText& Shaped() const;
    const TextLayout& Arranged() const;
    TextFrame FrameOf(Vec2 room) const;
    /// Null when the sheet of glyphs has run out of room.
    std::optional<Letters> Lay(const Brush& brush, bool moving) const;
    void PaintLetters(const Brush& brush) const;
    void PaintPictures(const Brush& brush) const;

    std::unique_ptr<Cache> cache_;
};
