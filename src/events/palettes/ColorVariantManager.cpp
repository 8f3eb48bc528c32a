#include "events/palettes/ColorVariantManager.h"

#include "core/EnumNames.h"

namespace ColorVariantManager {
namespace {

struct Category {
    std::vector<Ref<ColorVariant>> variants;
    int colorIndex = 0;
};

std::vector<Category> categories;

Category& At(ColorVariantCategories category) {
    Initialize();
    return categories.at(static_cast<size_t>(category));
}

}  // namespace

void Initialize() { categories.resize(EnumMembers<ColorVariantCategories>().size()); }

int GetColorIndex(ColorVariantCategories category) { return At(category).colorIndex; }

void SetColorIndex(ColorVariantCategories category, int colorEnumIndex) {
    if (std::exchange(At(category).colorIndex, colorEnumIndex) != colorEnumIndex) RefreshAll(category);
}

void RefreshAll(ColorVariantCategories category) {
    for (const Ref<ColorVariant> variant : At(category).variants)
        variant->RefreshColor(GetColorIndex(variant->enumType));
}

void RegisterColorVariant(ColorVariantCategories category, ColorVariant& colorVariant) {
    At(category).variants.push_back(&colorVariant);
}

void UnregisterColorVariant(ColorVariantCategories category, ColorVariant& colorVariant) {
    std::erase(At(category).variants, Ref<ColorVariant>(&colorVariant));
}

}  // namespace ColorVariantManager
