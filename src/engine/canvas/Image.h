#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/render/Sprite.h"

/// A picture, tinted by its colour. One whose sprite has a border is sliced. Without a sprite nothing is drawn.
class Image final : public Graphic {
public:
    AssetRef<Sprite> sprite;
    AssetRef<Sprite> overrideSprite;  ///< Shown instead, while it is set.
    bool keepAspect = true;           ///< If not, the picture stretches over the whole area.
    float fill = 1;                   ///< How much of the picture is shown, from the left.
    Vec2 uvOffset{0};                 ///< Scrolls the picture, in widths and heights of it.
    Vec2 uvSize{1};                   ///< How many times it repeats.

    static void Describe(Fields<Image>& fields);

    const AssetRef<Sprite>& ShownSprite() const { return overrideSprite ? overrideSprite : sprite; }

    void Paint(const Brush& brush) const override;
    Vec2 ContentSize(float) const override { return ShownSprite() ? ShownSprite()->Size() : Vec2(0); }
    bool ContentChanged() override {
        const Vec2 size = ContentSize(0);
        return std::exchange(measured_, size) != size;
    }

private:
    void PaintSliced(const Brush& brush, const Sprite& shown) const;
    /// The fractions of the picture that the fill leaves.
    Rect FilledPart() const;

    Vec2 measured_{0};
};
