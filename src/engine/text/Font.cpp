/*
 * Finds the face that draws a character, opening typefaces only as the search reaches them.
 */
#include "engine/text/Font.h"

#include "engine/resources/Fields.h"
#include "engine/text/Typeface.h"

REGISTER_TYPE(Font);
REGISTER_TYPE(TextStyle);

void Font::Face::Describe(Fields<Face>& fields) { FIELDS(file, index, scale, weight, lineHeight); }
void Font::Describe(Fields<Font>& fields) { FIELDS(faces, fallback, capHeight); }
void TextStyle::Describe(Fields<TextStyle>& fields) { FIELDS(stroke, strokeColor, shadow, shadowColor, underline); }

const Typeface& Font::Face::Open() const {
    // Opened once and remembered, so later changes to `file` or `index` have no effect on this
    // face.
    if (!typeface_) typeface_ = &Typeface::Open(file, index);
    return *typeface_;
}

const Font::Face* Font::FaceFor(char32_t character) const {
    for (const Face& face : faces)
        if (face.Open().Has(character)) return &face;
    // The fallback searches its own faces and then its own fallback, so the chain must come to an
    // end.
    return fallback ? fallback->FaceFor(character) : nullptr;
}
