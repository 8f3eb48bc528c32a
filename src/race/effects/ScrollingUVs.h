// Conveyors, water and backdrops move by scrolling their texture. Offsets are in widths and heights of the texture,
// and speeds in those a second. A scrolled renderer gets a material of its own.
#pragma once

#include "core/Rect.h"
#include "engine/render/Renderer.h"

class Image;

/// Scrolls the renderer on its own object.
class ScrollingUVs final : public Component {
public:
    std::string uvName;  ///< The main texture when empty.
    Vec2 speed{0};
    AssetRef<Material> thisMaterial;
    Vec2 offset{0};
    bool uvSpecified = false;

    static void Describe(Fields<ScrollingUVs>& fields);
    void OnCreated() override;
    void Tick() override;
};

/// Scrolls several renderers as one.
class ScrollingUVGroup final : public Component {
public:
    std::vector<Ref<Renderer>> targetRenderers;
    std::string uvName = "_MainTex";
    Vec2 speed{0};
    AssetRef<Material> thisMaterial;
    Vec2 offset{0};

    static void Describe(Fields<ScrollingUVGroup>& fields);
    void OnCreated() override;
    void Tick() override;
};

/// Gives several renderers the offset that a clip drives.
class ScrollingUVAnimated final : public Component {
public:
    std::vector<Ref<Renderer>> targetRenderers;
    Vec2 uvOffset{0};
    AssetRef<Material> thisMaterial;

    static void Describe(Fields<ScrollingUVAnimated>& fields);
    void OnCreated() override;
    void Tick() override;
};

/// Scrolls the renderer on its own object, or sways it along either axis.
class ScrollingUVsWater final : public Component {
public:
    Vec2 speed{0};  ///< Along an axis that sways, radians a second.
    AssetRef<Material> thisMaterial;
    Vec2 offset{0};
    float sinClampPercentage = 0;  ///< How far it sways.
    bool sinX = false;
    bool sinY = false;

    static void Describe(Fields<ScrollingUVsWater>& fields);
    void OnCreated() override;
    void Tick() override;
};

class SpriteScrollingUV final : public Component {
public:
    Ref<Renderer> target;
    bool autoScroll = false;  ///< While off, it shows whatever scrollValue is set to.
    Vec2 scrollValue{0};
    Vec2 scrollRate{0};
    AssetRef<Material> mat;
    Rect newUVRect;

    static void Describe(Fields<SpriteScrollingUV>& fields);
    void OnCreated() override;
    void PhysicsTick() override;
};

class UIScrollingUV final : public Component {
public:
    Ref<Image> targetImage;
    bool autoScroll = false;
    Vec2 scrollRate{0};
    Vec2 scrollValue{0};  ///< How far each step moves the picture.
    AssetRef<Material> targetMaterial;
    Rect newUVRect;

    static void Describe(Fields<UIScrollingUV>& fields);
    void OnCreated() override;
    void PhysicsTick() override;
};
