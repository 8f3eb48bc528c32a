/*
 * Lists the fonts, styles and size factors of a language for loading from data, with no logic of
 * its own.
 */
#include "ui/localisation/FontOverrideScriptable.h"

#include "engine/resources/Fields.h"
#include "engine/text/Font.h"

REGISTER_TYPE(FontOverrideScriptable);

void FontOverrideScriptable::Describe(Fields<FontOverrideScriptable>& fields) {
    FIELDS(font, richTextFont, normalMaterial, strokedMaterial, underlinedMaterial);
    FIELDS(fontSizePercentage, richTextFontSizePercentage);
}
