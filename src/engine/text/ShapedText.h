#pragma once

#include "engine/text/Font.h"
#include "engine/text/LineBreaks.h"
#include "engine/text/Markup.h"

/// The room that a text has, and how it uses it. Lengths are in the caller's units, with y up.
struct TextFrame {
    Vec2 size{0};
    float fontSize = 1;
    float leastFontSize = 1;  ///< Having to shrink further than this is an overflow.
    float lineSpacing = 1;
    Vec2 align{0.5f};  ///< From (0, 0), the bottom left, to (1, 1).
    bool wrap = true;

    bool operator==(const TextFrame&) const = default;
};

struct PlacedGlyph {
    const Font::Face* face;
    uint32_t glyph;
    const Emphasis* emphasis;
    Vec2 pen;  ///< On the baseline, from the frame's bottom left.
    float advance;
    float size;  ///< Of an em.
};

/// A text set in a frame. It points into the ShapedText that made it.
struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    std::vector<std::u32string_view> lines;
    Vec2 end{0};  ///< On the baseline, where the next character would go.
    float fontSize = 0;
    bool overflows = false;  ///< It fits only below the least size, or with a word split.
};

/// A text with its faces chosen and its characters measured, ready to be set in any frame.
class ShapedText {
public:
    static constexpr float kPictureEms = 1.1f;  ///< The side of a picture in a line.

    /// With `preferRightToLeft`, a text that has any right-to-left letter runs that way; without, only one that
    /// begins with such a letter.
    ShapedText(MarkedText text, AssetRef<Font> font, bool preferRightToLeft);
    ShapedText(const ShapedText&) = delete;

    /// The room it takes at the frame's font size, wrapped to the frame's width.
    Vec2 Measure(const TextFrame& frame) const;
    /// Wraps, shrinks and aligns it. It never leaves the frame.
    TextLayout Set(const TextFrame& frame) const;
    /// The characters that the font cannot show.
    const std::u32string& MissingCharacters() const { return missing_; }

private:
    struct Line {
        size_t first, last;  ///< Characters, `last` excluded.
        float width;         ///< Ems.
    };
    struct Wrapping {
        std::vector<Line> lines;
        Vec2 size{0};  ///< Ems.
    };

    void IsolateSignedNumbers();
    void ChooseFaces();
    void MeasureCharacters();
    /// In the order seen, with lengths in ems.
    std::vector<PlacedGlyph> Shape(size_t first, size_t last) const;
    Line Trimmed(size_t first, size_t last) const;
    Wrapping Wrap(const TextFrame& frame, float widthInEms, bool splitWords) const;
    std::optional<Wrapping> TryFit(const TextFrame& frame, float fontSize, bool splitWords) const;
    Wrapping Balanced(const TextFrame& frame, Wrapping wrapping) const;
    TextLayout Place(const TextFrame& frame, const Wrapping& wrapping, float fontSize) const;

    MarkedText text_;
    AssetRef<Font> font_;
    bool rightToLeft_ = false;
    std::vector<const Font::Face*> faces_;
    std::vector<LineBreak> breaks_;
    std::vector<float> offsets_;  ///< Ems of text before each character, and before the end.
    float lineHeight_ = 0;        ///< Ems.
    float tallest_ = 1;           ///< The largest scale of any character.
    std::u32string missing_;
};
