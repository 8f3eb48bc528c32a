/*
 * Puts label texts into the Text on the same object, with optional capitals and the current
 * language's font. Init records the authored font and size, and for rich labels the style, before
 * an override can replace them. Each later change starts from those records, so switching
 * languages back and forth does not add up.
 */
#include "ui/localisation/UILocLabelText.h"

#include "engine/canvas/Text.h"
#include "engine/resources/Fields.h"
#include "engine/text/Unicode.h"
#include "ui/localisation/FontOverrideScriptable.h"

namespace {

/// Covers the letters of the game's languages: Western Latin and Cyrillic. Their other scripts have no capitals.
char32_t Capital(char32_t letter) {
    struct Range {
        char32_t first, last, firstCapital;
    };
    // The gap between U'ö' and U'ø' leaves out the division sign, which has no capital. U'ÿ', U'œ'
    // and U'ё' have entries of their own because their capitals lie at other distances.
    constexpr Range kSmallLetters[] = {{U'a', U'z', U'A'}, {U'à', U'ö', U'À'}, {U'ø', U'þ', U'Ø'}, {U'ÿ', U'ÿ', U'Ÿ'},
                                       {U'œ', U'œ', U'Œ'}, {U'а', U'я', U'А'}, {U'ё', U'ё', U'Ё'}};
    for (const auto& [first, last, firstCapital] : kSmallLetters)
        if (letter >= first && letter <= last) return firstCapital + (letter - first);
    return letter;
}

/// Tags of markup keep their case, or they would no longer be read.
std::string ToUpperCase(std::string_view text, bool hasMarkup) {
    std::u32string capitals;
    bool inTag = false;
    for (char32_t letter : DecodeUtf8(text)) {
        // An opening bracket starts a tag and a closing one ends it. Without markup both are
        // ordinary characters, and the letters between them are capitalised.
        if (hasMarkup && (letter == U'<' || letter == U'>')) inTag = letter == U'<';
        if (inTag)
            capitals += letter;
        else if (letter == U'ß')
            capitals += U"SS";
        else
            capitals += Capital(letter);
    }
    return EncodeUtf8(capitals);
}

// The result refers into fontOverride and may be null, which the caller checks.
const AssetRef<TextStyle>& MaterialFor(LocManager::FontStyles style, const FontOverrideScriptable& fontOverride) {
    if (style == LocManager::FontStyles::Normal) return fontOverride.normalMaterial;
    return style == LocManager::FontStyles::Stroked ? fontOverride.strokedMaterial : fontOverride.underlinedMaterial;
}

}  // namespace

REGISTER_TYPE(UILocLabelText);
REGISTER_TYPE(UILocLabelRichText);

void UILocLabelWithText::Describe(Fields<UILocLabelWithText>& fields) {
    fields.Inherit<UILocLabelBase>();
    FIELDS(forceUpperCase);
}

Text& UILocLabelWithText::Element() const {
    Text* element = Owner().Find<Text>();
    if (!element) throw std::runtime_error(fmt::format("Could not find Text component attached to '{}'", Owner().name));
    return *element;
}

Color UILocLabelWithText::TextColour() const { return Element().color; }

void UILocLabelWithText::SetTextColour(Color colour) { Element().color = colour; }

void UILocLabelWithText::Init() {
    originalFont = Element().font;
    originalTextSize = Element().size;
    // Set last, so that a missing Text, which makes Element throw, leaves the label uninitialised.
    initialised = true;
}

void UILocLabelWithText::SetTextContent(const std::string& text, bool) {
    Text& element = Element();
    element.text = forceUpperCase ? ToUpperCase(text, element.rich) : text;
}

void UILocLabelWithText::UseFont(const AssetRef<Font>& font, float sizeFactor) const {
    Text& element = Element();
    element.font = font ? font : originalFont;
    // The factor applies to the authored size, not the current one, and the result is cut to a
    // whole number: 25 at 0.5 gives 12.
    element.size = font ? std::trunc(sizeFactor * originalTextSize) : originalTextSize;
}

void UILocLabelText::OverrideFont(const FontOverrideScriptable* fontOverride) {
    if (fontOverride)
        UseFont(fontOverride->font, fontOverride->fontSizePercentage);
    else
        UseFont(nullptr, 1);
}

void UILocLabelRichText::Describe(Fields<UILocLabelRichText>& fields) {
    fields.Inherit<UILocLabelWithText>();
    FIELDS(translatedFontStyle);
}

void UILocLabelRichText::Init() {
    // The base goes first, as it records the authored font and size.
    UILocLabelWithText::Init();
    Element().rich = true;
    originalmaterial = Element().style;
}

void UILocLabelRichText::SetTextContent(const std::string& text, bool isRightToLeftLanguage) {
    UILocLabelWithText::SetTextContent(text, isRightToLeftLanguage);
    Element().rightToLeft = isRightToLeftLanguage;
}

void UILocLabelRichText::OverrideFont(const FontOverrideScriptable* fontOverride) {
    // An override without a rich-text font counts as none. Font, size and style all go back, since
    // the previous language may have replaced them.
    if (!fontOverride || !fontOverride->richTextFont) {
        UseFont(nullptr, 1);
        Element().style = originalmaterial;
        return;
    }
    UseFont(fontOverride->richTextFont, fontOverride->richTextFontSizePercentage);
    if (const AssetRef<TextStyle>& material = MaterialFor(translatedFontStyle, *fontOverride))
        Element().style = material;
}
