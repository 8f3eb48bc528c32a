// The two labels that fill a Text on their own object.
#pragma once

#include "ui/localisation/LocManager.h"
#include "ui/localisation/UILocLabelBase.h"

class Text;
class TextStyle;

/// What the plain and the rich label share.
class UILocLabelWithText : public UILocLabelBase {
public:
    bool forceUpperCase = false;

    static void Describe(Fields<UILocLabelWithText>& fields);

    Color TextColour() const override;
    void SetTextColour(Color colour) override;

protected:
    bool IsTextInitialised() const override { return initialised; }
    void Init() override;
    void SetTextContent(const std::string& text, bool isRightToLeftLanguage) override;

    /// Throws when the object has no Text.
    Text& Element() const;
    /// Without a font, brings back the font and size that the element was authored with.
    void UseFont(const AssetRef<Font>& font, float sizeFactor) const;

private:
    bool initialised = false;
    AssetRef<Font> originalFont;
    float originalTextSize = 0;
};

/// Leaves the direction of writing to the text's first letter.
class UILocLabelText final : public UILocLabelWithText {
public:
    Text& textLabel() const { return Element(); }

private:
    void OverrideFont(const FontOverrideScriptable* fontOverride) override;
};

/// Reads markup, follows the language's direction of writing, and takes the language's material if it has one.
class UILocLabelRichText final : public UILocLabelWithText {
public:
    LocManager::FontStyles translatedFontStyle = LocManager::FontStyles::Stroked;

    static void Describe(Fields<UILocLabelRichText>& fields);

    Text& richTextLabel() const { return Element(); }

private:
    void Init() override;
    void SetTextContent(const std::string& text, bool isRightToLeftLanguage) override;
    void OverrideFont(const FontOverrideScriptable* fontOverride) override;

    AssetRef<TextStyle> originalmaterial;
};
