/*
 * Links coloured components to the selection held by ColorVariantManager. Activation registers a
 * variant and shows the current choice; later changes arrive through RefreshColor, until
 * destruction unregisters it.
 */
#include "events/palettes/ColorVariant.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/effects/SpriteRenderer.h"
#include "engine/resources/Fields.h"
#include "events/palettes/ColorVariantManager.h"

void ColorVariant::Variant::Describe(Fields<Variant>& fields) { FIELDS(colorIndex, myColor); }

void ColorVariant::Describe(Fields<ColorVariant>& fields) { FIELDS(enumType, variants, categoryIndex); }

void ColorVariant::OnActivated() {
    // Activation can happen repeatedly, but a second registration would put the variant in the
    // list twice.
    if (!std::exchange(registered, true)) ColorVariantManager::RegisterColorVariant(categoryIndex, *this);
    RefreshColor(ColorVariantManager::GetColorIndex(categoryIndex));
}

void ColorVariant::OnDestroyed() { ColorVariantManager::UnregisterColorVariant(categoryIndex, *this); }

template <class Target> void ColorVariantOf<Target>::OnCreated() {
    target = Owner().template Find<Target>();
    initialized = static_cast<bool>(target);
}

template <class Target> void ColorVariantOf<Target>::RefreshColor(int variant) {
    // Throws std::out_of_range if the list has no entry for the selection.
    if (initialized && target) target->color = variants.at(variant).myColor;
}

// The template's members are defined in this file, so each target type needs an instantiation here
// for other files to link.
template class ColorVariantOf<Image>;
template class ColorVariantOf<SpriteRenderer>;
template class ColorVariantOf<Text>;

void DebugColorVariant::Describe(Fields<DebugColorVariant>& fields) { FIELDS(globalBubbleColor, globalRarityColor); }

REGISTER_TYPE(ImageColorVariant);
REGISTER_TYPE(RawImageColorVariant);
REGISTER_TYPE(SpriteRendererColorVariant);
REGISTER_TYPE(TextColorVariant);
REGISTER_TYPE(DebugColorVariant);
