#pragma once

#include "events/palettes/ColorVariant.h"

/// Which colour each category of ColorVariant shows. All begin at 0.
namespace ColorVariantManager {

/// Makes room for every category, once. The other functions see to it themselves.
void Initialize();

int GetColorIndex(ColorVariantCategories category);
/// Refreshes the category's variants, if that is a change.
void SetColorIndex(ColorVariantCategories category, int colorEnumIndex);
void RefreshAll(ColorVariantCategories category);

void RegisterColorVariant(ColorVariantCategories category, ColorVariant& colorVariant);
void UnregisterColorVariant(ColorVariantCategories category, ColorVariant& colorVariant);

}  // namespace ColorVariantManager
