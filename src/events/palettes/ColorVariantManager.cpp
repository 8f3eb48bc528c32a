/*
 * Keeps the selected index and the registered variants of each category, and passes a changed
 * selection on to them. Both tables are made on first use, through At, which the look-ups go
 * through.
 */
#include "events/palettes/ColorVariantManager.h"

#include "core/EnumNames.h"

namespace ColorVariantManager {
namespace {

std::vector<std::vector<Ref<ColorVariant>>> allColorVariants;  ///< By category, in the order they registered.
std::vector<int> variantTypeIndices;                           ///< By category.
bool initialized = false;

// As an argument to `at`, this runs before the bounds check, so the tables already have their size
// by then.
size_t At(ColorVariantCategories category) {
    Initialize();
    return static_cast<size_t>(category);
}

}  // namespace

void Initialize() {
    if (std::exchange(initialized, true)) return;
    const size_t categories = EnumMembers<ColorVariantCategories>().size();
    allColorVariants.resize(categories);
    variantTypeIndices.assign(categories, 0);
}

int GetColorIndex(ColorVariantCategories category) { return variantTypeIndices.at(At(category)); }

void SetColorIndex(ColorVariantCategories category, int colorEnumIndex) {
    // The new index is stored before the refresh, because RefreshAll reads it back through
    // GetColorIndex.
    if (std::exchange(variantTypeIndices.at(At(category)), colorEnumIndex) != colorEnumIndex) RefreshAll(category);
}

void RefreshAll(ColorVariantCategories category) {
    // Walks the live list, so RefreshColor must not register or unregister variants.
    for (const Ref<ColorVariant> variant : allColorVariants.at(At(category)))
        variant->RefreshColor(GetColorIndex(variant->enumType));
}

void RegisterColorVariant(ColorVariantCategories category, ColorVariant& colorVariant) {
    allColorVariants.at(At(category)).push_back(&colorVariant);
}

void UnregisterColorVariant(ColorVariantCategories category, ColorVariant& colorVariant) {
    std::erase(allColorVariants.at(At(category)), Ref<ColorVariant>(&colorVariant));
}

}  // namespace ColorVariantManager
