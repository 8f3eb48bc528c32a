#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Layers.h"
#include "engine/scene/LiveList.h"

/// How a camera lights the models it sees.
struct Lighting {
    Vec3 toSun{-0.42f, 0.8f, -0.43f};    ///< In the world; any length.
    Color shade = Color::Hex(0xB9ABE6);  ///< What white looks like out of the sun.
    Color rim = Color::Hex(0xFFF6E5, 0.4f);
    float shadowDistance = 42;  ///< Metres from the camera; 0 for no shadows.
    Vec2 haze{35, 190};         ///< Metres at which things begin to fade into a Sky backdrop, and are all but gone.

    static void Describe(Fields<Lighting>& fields);
};

/// Draws the renderers of some layers, looking along its object's z. See Rendering.h for the order of a frame.
class Camera final : public Component {
public:
    enum class Backdrop { Nothing, Color, Sky };

    int depth = 0;  ///< Higher is drawn later. Screen surfaces take their places on the same scale.
    LayerMask layers;
    Backdrop backdrop = Backdrop::Sky;
    Color backgroundColor = Color::Hex(0x2B2350);
    /// A gradient down the picture, from _Color1 through _Color2 to _Color3. A fair day when absent.
    AssetRef<Material> sky;
    Lighting lighting;

    float fieldOfView = 60;  ///< Degrees from bottom to top.
    bool orthographic = false;
    float orthographicSize = 5;  ///< Half the height that is seen, in metres.
    /// Sees the space of the screen surfaces, in which x and y are screen pixels, wherever its own object is.
    /// This is how particles and models that hang under a screen's canvas are shown.
    bool seesScreenSpace = false;
    float nearClip = 0.3f;
    float farClip = 400;

    /// When set, it draws here, before the screen is drawn, and not on the screen.
    AssetRef<RenderTexture> target;

    static void Describe(Fields<Camera>& fields);
    static LiveList<Camera>& All();
    /// The first live camera whose object has this tag, or null.
    static Camera* Tagged(std::string_view tag);
    static Camera* Main() { return Tagged("MainCamera"); }

    // A screen point is pixels from the bottom left and a viewport point is the same in 0..1.
    // The z of both is metres in front of the camera.
    Vec3 WorldToViewport(Vec3 world) const;
    Vec3 WorldToScreen(Vec3 world) const;
    Vec3 ViewportToWorld(Vec3 viewport) const;

    /// From the world to the camera's space.
    Mat4 ViewMatrix() const;
    /// For a picture of this width over height.
    Mat4 ProjectionMatrix(float aspect) const;

    void OnActivated() override { All().Add(*this); }

private:
    Vec2 PixelSize() const;
};
