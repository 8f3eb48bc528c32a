/*
 * Reads palettes and the entry numbers that refer to them, rejecting malformed data at load.
 */
#include "events/palettes/EnvironmentColorPaletteScriptable.h"

#include "engine/resources/Fields.h"

REGISTER_TYPE(EnvironmentColorPaletteScriptable);

void MaterialIndex::ReadFrom(const Data& data, SceneObject*) {
    index = data.AsInt();
    // Valid numbers are 0 to 19.
    if (index < 0 || index >= EnvironmentColorPaletteScriptable::numPalettes) data.Fail("a palette has no such entry");
}

void EnvironmentColorPaletteScriptable::Palette::ReadFrom(const Data& data, SceneObject*) {
    // The key is the name and its value the colour, so exactly one pair is expected.
    if (data.Entries().size() != 1) data.Fail("expected one name with its colour");
    colorName = data.Entries()[0].Key();
    colour = ReadAs<Color>(data.Entries()[0]);
}

void EnvironmentColorPaletteScriptable::Describe(Fields<EnvironmentColorPaletteScriptable>& fields) {
    FIELDS(paletteName, palettes);
}
