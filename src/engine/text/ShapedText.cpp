// Choosing faces and shaping. ShapedTextLayout.cpp sets the result in a frame.
#include "engine/text/ShapedText.h"

#include "engine/text/Typeface.h"
#include "engine/text/Unicode.h"

#include <numeric>
#include <raqm.h>

namespace {

constexpr char32_t kLeftToRightIsolate = 0x2066, kEndIsolate = 0x2069;

bool IsDigit(char32_t character) { return character >= '0' && character <= '9'; }

// Passes over what says nothing of direction, such as digits, ASCII punctuation and the U+FFFC
// that stands for a picture, which lies above the last range.
bool IsLetter(char32_t c) {
    return c < 0x80 ? std::isalpha(static_cast<int>(c)) : c >= 0xC0 && (c < 0x2000 || (c >= 0x3040 && c < 0xFFF0));
}

bool RunsRightToLeft(std::u32string_view text, bool preferred) {
    if (preferred) return std::ranges::any_of(text, IsRightToLeftLetter);
    const auto firstLetter = std::ranges::find_if(text, IsLetter);
    return firstLetter != text.end() && IsRightToLeftLetter(*firstLetter);
}

}  // namespace

// The order matters: isolating inserts characters, so it must come before breaks_ and faces_ get
// their one entry per character, and measuring needs both.
ShapedText::ShapedText(MarkedText text, AssetRef<Font> font, bool preferRightToLeft)
    : text_(std::move(text)), font_(std::move(font)),
      rightToLeft_(RunsRightToLeft(text_.characters, preferRightToLeft)) {
    if (rightToLeft_) IsolateSignedNumbers();
    breaks_ = FindLineBreaks(text_.characters);
    ChooseFaces();
    MeasureCharacters();
}

/// Otherwise "+250" would read "250+".
void ShapedText::IsolateSignedNumbers() {
    const std::u32string& characters = text_.characters;
    for (size_t sign = 0; sign + 1 < characters.size(); ++sign) {
        if (characters[sign] != '+' || !IsDigit(characters[sign + 1])) continue;
        const size_t end =
            std::find_if_not(characters.begin() + sign + 1, characters.end(), IsDigit) - characters.begin();
        // The later mark goes in first, so that `sign` is still the index of the '+'.
        text_.Insert(end, kEndIsolate, {});
        text_.Insert(sign, kLeftToRightIsolate, {});
        // A "+250" at 0 now fills 0 to 5 with its marks, and its '+' is at 1. Going on from 4, the
        // last digit, passes over it; going on from 0 would isolate it again without end.
        sign = end;
    }
}

void ShapedText::ChooseFaces() {
    const Font::Face* previous = font_->FaceFor(' ');
    if (!previous) throw std::runtime_error("The font '" + font_->resourcePath + "' has no usable face");
    lineHeight_ = previous->lineHeight;

    for (size_t i = 0; i < text_.characters.size(); ++i) {
        const char32_t character = text_.characters[i];
        // Invisible characters and pictures need no glyph from the font, so they are not looked up
        // or reported as missing. A combining mark keeps the face of its base letter where it can,
        // since the shaper joins only what shares a face.
        const bool clings = IsInvisible(character) || !text_.emphasis[i].picture.empty() ||
                            (IsCombining(character) && previous->Open().Has(character));
        const Font::Face* face = clings ? previous : font_->FaceFor(character);
        if (!face) missing_ += character;
        // faces_ never holds null: a character that no face has keeps the previous one.
        faces_.push_back(previous = face ? face : previous);
        lineHeight_ = std::max(lineHeight_, previous->lineHeight);
        tallest_ = std::max(tallest_, text_.emphasis[i].scale);
    }
}

void ShapedText::MeasureCharacters() {
    offsets_.assign(text_.characters.size() + 1, 0);
    for (size_t first = 0, i = 0; i < breaks_.size(); ++i) {
        if (breaks_[i] != LineBreak::Forced) continue;
        // Each advance goes into the slot after its character, and the running sum turns slots 0,
        // 0.5, 0.6, 0.4 into offsets 0, 0.5, 1.1, 1.5. The width of a range is then one
        // subtraction. Glyphs come in the order seen, so the emphasis pointer tells which
        // character each belongs to.
        for (const PlacedGlyph& glyph : Shape(first, i + 1))
            offsets_[glyph.emphasis - text_.emphasis.data() + 1] += glyph.advance;
        first = i + 1;
    }
    std::partial_sum(offsets_.begin(), offsets_.end(), offsets_.begin());
}

std::vector<PlacedGlyph> ShapedText::Shape(size_t first, size_t last) const {
    if (first == last) return {};
    const std::vector<uint32_t> codes(text_.characters.begin() + first, text_.characters.begin() + last);
    const std::unique_ptr<raqm_t, decltype(&raqm_destroy)> shaper(raqm_create(), raqm_destroy);
    raqm_set_text(shaper.get(), codes.data(), codes.size());
    raqm_set_par_direction(shaper.get(), rightToLeft_ ? RAQM_DIRECTION_RTL : RAQM_DIRECTION_LTR);
    raqm_set_freetype_load_flags(shaper.get(), FT_LOAD_NO_HINTING);
    for (size_t i = first; i < last; ++i)
        raqm_set_freetype_face_range(shaper.get(), faces_[i]->Open().Handle(), i - first, 1);

    size_t count = 0;
    const raqm_glyph_t* shaped = raqm_layout(shaper.get()) ? raqm_get_glyphs(shaper.get(), &count) : nullptr;

    std::vector<PlacedGlyph> glyphs;
    float pen = 0;
    for (const raqm_glyph_t& glyph : std::span(shaped, count)) {
        const size_t index = first + glyph.cluster;
        // Glyph 0 is the font's sign for a missing character, which a control mark must not show.
        if (glyph.index == 0 && IsInvisible(text_.characters[index])) continue;
        const Font::Face& face = *faces_[index];
        const Emphasis& emphasis = text_.emphasis[index];
        const bool isPicture = !emphasis.picture.empty();

        const float size = emphasis.scale * (isPicture ? 1 : face.scale);
        // Shaped lengths are in 64ths of a pixel at 256 pixels to the em, so 8192 is half an em,
        // or 0.75 at a size of 1.5.
        const float toEms = size / (Typeface::kShapingPixels * 64);
        // Thickened letters need more room, except where they are meant to join.
        const bool spreads = glyph.x_advance > 0 && !IsRightToLeftLetter(text_.characters[index]);
        // A mark with no advance gets no extra room either, so it stays with its letter. A picture
        // at 200% takes 2.2 ems, whatever the scale of its face.
        const float advance =
            isPicture ? kPictureEms * size : glyph.x_advance * toEms + spreads * face.weight * size / 2;
        glyphs.push_back({&face, glyph.index, &emphasis, Vec2(pen, 0) + Vec2(glyph.x_offset, glyph.y_offset) * toEms,
                          advance, size});
        pen += advance;
    }
    return glyphs;
}
