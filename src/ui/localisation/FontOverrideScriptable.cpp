#include "ui/localisation/FontOverrideScriptable.h"

#include "engine/resources/Fields.h"

REGISTER_TYPE(FontOverrideScriptable);

void FontOverrideScriptable::Describe(Fields<FontOverrideScriptable>& fields) {
    // TODO: the fonts and materials, once they can be loaded.
    FIELDS(fontSizePercentage, richTextFontSizePercentage);
}
