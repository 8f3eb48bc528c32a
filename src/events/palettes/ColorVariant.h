#pragma once

#include "core/Color.h"
#include "engine/scene/Component.h"

class Image;
class SpriteRenderer;
class Text;

enum class ColorVariantCategories { GemColorTypes, RarityColorTypes };

/// Gives something on its object one of several colours: whichever ColorVariantManager has selected for its category.
class ColorVariant : public Component {
public:
    struct Variant {
        int colorIndex = 0;  ///< A note for the author; entries are picked by their place in the list.
        Color myColor;

        static void Describe(Fields<Variant>& fields);
    };

    ColorVariantCategories enumType{};  ///< Whose selection it shows when refreshed.
    std::vector<Variant> variants;
    bool initialized = false;                ///< It has found what it colours.
    ColorVariantCategories categoryIndex{};  ///< Whose changes refresh it.

    static void Describe(Fields<ColorVariant>& fields);

    /// Shows that entry of `variants`.
    virtual void RefreshColor(int variant) = 0;

    void OnActivated() override;
    void OnDestroyed() override;

private:
    bool registered = false;
};

/// The kind that colours the `Target` on its object.
template <class Target> class ColorVariantOf : public ColorVariant {
public:
    int currentVariant = 0;  ///< Nothing sets it.

    void RefreshColor(int variant) override;
    void OnCreated() override;

private:
    Ref<Target> target;
};

class ImageColorVariant final : public ColorVariantOf<Image> {};
class RawImageColorVariant final : public ColorVariantOf<Image> {};
class SpriteRendererColorVariant final : public ColorVariantOf<SpriteRenderer> {};
class TextColorVariant final : public ColorVariantOf<Text> {};

/// Holds an author's choice of variants. The game does nothing with it.
class DebugColorVariant final : public Component {
public:
    int globalBubbleColor = 0;
    int globalRarityColor = 0;

    static void Describe(Fields<DebugColorVariant>& fields);
};
