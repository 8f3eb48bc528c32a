#pragma once

#include "engine/resources/Resources.h"

class Font;
class TextStyle;

/// The fonts of one language, in Localisation/<Language>_FontOverride. Where it names none, labels keep their own.
class FontOverrideScriptable final : public Asset {
public:
    AssetRef<Font> font;
    AssetRef<Font> richTextFont;
    AssetRef<TextStyle> normalMaterial;
    AssetRef<TextStyle> strokedMaterial;
    AssetRef<TextStyle> underlinedMaterial;
    float fontSizePercentage = 1;  ///< A factor: 1 is the label's own size.
    float richTextFontSizePercentage = 1;

    static void Describe(Fields<FontOverrideScriptable>& fields);
};
