/*
 * Finds the size and the line ends at which a shaped text fits a frame, then places its glyphs.
 * Set tries ever smaller sizes through TryFit, evens out the first wrapping that fits with
 * Balanced and hands it to Place. Wrapping works in ems on the offsets measured at construction,
 * so trying a size costs no shaping; Place alone shapes, line by line.
 */
#include "engine/text/ShapedText.h"

#include "engine/text/Unicode.h"

namespace {

constexpr float kShrinkStep = 0.96f;
constexpr float kSlack = 1e-3f;       // Ems, so that a text fits the very room it measured.
constexpr float kVanishing = 1e-2f;   // Of the wanted size: there is no point in shrinking further.
constexpr float kBalanceStep = 0.5f;  // Ems.

}  // namespace

// Spaces and line ends at the end of a line take no room, so they neither push a word down nor
// shift an aligned line.
ShapedText::Line ShapedText::Trimmed(size_t first, size_t last) const {
    while (last > first && (text_.characters[last - 1] == ' ' || text_.characters[last - 1] == '\n')) --last;
    return {first, last, offsets_[last] - offsets_[first]};
}

ShapedText::Wrapping ShapedText::Wrap(const TextFrame& frame, float widthInEms, bool splitWords) const {
    Wrapping wrapping;
    size_t first = 0, lastChance = 0;
    const auto endLine = [&](size_t last) {
        wrapping.lines.push_back(Trimmed(first, last));
        wrapping.size.x = std::max(wrapping.size.x, wrapping.lines.back().width);
        first = last;
    };

    for (size_t i = 0; i < breaks_.size(); ++i) {
        const auto isTooLong = [&] { return frame.wrap && Trimmed(first, i + 1).width > widthInEms + kSlack; };
        // With 5 ems of room and characters of 1 em, "aaa bbb" is too long at the second b: the
        // line ends after the space, and "bbb" starts the next.
        if (lastChance > first && isTooLong()) endLine(lastChance);
        // What moved down may still be too long, so this comes second. `i > first` leaves at least
        // one character on a line, however narrow the room.
        if (splitWords && i > first && !IsCombining(text_.characters[i]) && isTooLong()) endLine(i);
        if (breaks_[i] == LineBreak::Allowed) lastChance = i + 1;
        if (breaks_[i] == LineBreak::Forced) endLine(i + 1);
    }
    const int gaps = std::max<int>(wrapping.lines.size(), 1) - 1;
    // The first line takes one em and each further one a full step: three lines at a height of 1.2
    // make 3.4 ems. An empty text is still one em high.
    wrapping.size.y = tallest_ * (1 + gaps * lineHeight_ * frame.lineSpacing);
    return wrapping;
}

std::optional<ShapedText::Wrapping> ShapedText::TryFit(const TextFrame& frame, float fontSize, bool splitWords) const {
    const Vec2 room = frame.size / fontSize;
    Wrapping wrapping = Wrap(frame, room.x, splitWords);
    if (wrapping.size.x > room.x + kSlack || wrapping.size.y > room.y + kSlack) return std::nullopt;
    return wrapping;
}

/// The narrowest wrapping into as many lines, so that the last line is not a lone word.
ShapedText::Wrapping ShapedText::Balanced(const TextFrame& frame, Wrapping wrapping) const {
    // Take "aaa bbb ccc d" with characters of 1 em, wrapped to 11: the second line is a lone "d".
    // At 10.5 it becomes "aaa bbb" and "ccc d", 7 wide; 6.5 would need a third line, so that one
    // stays. The width test ends the loop when a long word keeps the text from narrowing.
    while (wrapping.lines.size() > 1) {
        Wrapping narrower = Wrap(frame, wrapping.size.x - kBalanceStep, false);
        if (narrower.lines.size() != wrapping.lines.size() || narrower.size.x >= wrapping.size.x) break;
        wrapping = std::move(narrower);
    }
    return wrapping;
}

Vec2 ShapedText::Measure(const TextFrame& frame) const {
    return Wrap(frame, frame.size.x / frame.fontSize, false).size * frame.fontSize;
}

TextLayout ShapedText::Set(const TextFrame& frame) const {
    for (float size = frame.fontSize; size > frame.fontSize * kVanishing; size *= kShrinkStep) {
        // With 40 wanted and 38 the least, 40 and 38.4 are tried with whole words; from 36.864
        // down, words may be split.
        const bool overflows = size < frame.leastFontSize;
        const std::optional<Wrapping> wrapping = TryFit(frame, size, overflows);
        if (!wrapping) continue;
        TextLayout layout = Place(frame, Balanced(frame, *wrapping), size);
        layout.overflows = overflows;
        return layout;
    }
    return {.overflows = !text_.characters.empty()};
}

TextLayout ShapedText::Place(const TextFrame& frame, const Wrapping& wrapping, float fontSize) const {
    // A single line stays where the screen's design put it; a paragraph starts on the side its readers start.
    const float align = rightToLeft_ && wrapping.lines.size() > 1 ? 1 - frame.align.x : frame.align.x;
    const float height = wrapping.size.y * fontSize, em = tallest_ * fontSize;
    const float top = (frame.size.y - height) * frame.align.y + height;
    // Centres the capitals in the first em: with a capHeight of 0.7 and an em of 20, the baseline
    // is 17 below the top, which leaves 3 above them and 3 below.
    float baseline = top - em * (1 + font_->capHeight) / 2;

    TextLayout layout{.end = {frame.size.x * align, baseline}, .fontSize = fontSize};
    for (const Line& line : wrapping.lines) {
        const Vec2 start((frame.size.x - line.width * fontSize) * align, baseline);
        for (PlacedGlyph glyph : Shape(line.first, line.last)) {
            glyph.pen = start + glyph.pen * fontSize;
            glyph.advance *= fontSize;
            glyph.size *= fontSize;
            layout.glyphs.push_back(glyph);
        }
        layout.lines.push_back(std::u32string_view(text_.characters).substr(line.first, line.last - line.first));
        // This runs to the end of the whole text, so it suits the last line, whose value is the
        // one that remains. It counts the trailing spaces that the width leaves out.
        const float typed = offsets_.back() - offsets_[line.first];
        layout.end = start + Vec2(rightToLeft_ ? line.width - typed : typed, 0) * fontSize;
        baseline -= em * lineHeight_ * frame.lineSpacing;
    }
    return layout;
}
