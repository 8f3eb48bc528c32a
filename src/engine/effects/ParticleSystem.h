#pragma once

#include "core/Curve.h"
#include "core/Random.h"
#include "engine/effects/Spread.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Time.h"

class Model;

/// Emits and moves many small sprites or models (docs/effects.md). It runs whether or not frames are drawn, and takes
/// nothing from the game's random stream. Deactivating its object clears it.
class ParticleSystem final : public Renderer {
public:
    enum class Shape { Cone, Sphere, Ring, Box };
    enum class Facing { Camera, Motion, Ground };
    enum class Impact { Pass, Bounce, Vanish };

    struct Burst {
        float time = 0;  ///< Seconds into each round.
        int count = 0;

        /// A count, or `[time, count]`.
        void ReadFrom(const Data& data, SceneObject*);
    };
    struct Hit {
        Vec3 intersection;
        Vec3 normal;
        Ref<SceneObject> object;
    };

    // When.
    bool playOnActivation = true;
    bool loop = false;
    bool prewarm = false;  ///< Begins as if it had been running for a lifetime.
    float duration = 1;    ///< Seconds of one round.
    Time::Clock clock = Time::Clock::Game;
    bool emissionEnabled = true;  ///< While off it goes on playing, but nothing new comes.
    float rate = 0;               ///< Particles a second.
    float ratePerMetre = 0;       ///< Of the way that its object moves.
    std::vector<Burst> bursts;
    int maxParticles = 200;

    // Where, in its object's space.
    Shape shape = Shape::Cone;
    float radius = 0;
    float angle = 25;  ///< Degrees from +y: a cone's or a box's widest, or a ring's only one.
    Vec3 box{1};
    bool localSpace = false;  ///< Whether particles move with the object.

    // How each begins. Lengths are scaled by the object.
    Spread lifetime{1}, speed{2}, size{0.2f};
    Spread rotation{0}, spin{0};  ///< Degrees, and degrees a second.
    Color startColor;
    std::vector<Color> colors;  ///< Each particle takes one of these, times the start colour.

    // How each goes on. Curves run over its life, from 0 to 1.
    float gravity = 0;  ///< Metres a second squared, downward.
    float drag = 0;     ///< A second.
    Vec3 wind{0};       ///< A velocity in the world, added to its own.
    float flutter = 0;  ///< Metres a second of wandering.
    Curve sizeOverLife = Curve::Constant(1);
    Curve opacityOverLife = Curve::Constant(1);
    std::vector<Color> colorOverLife;  ///< Evenly spaced.

    // What each looks like: a model, a sprite, or with neither a plain disc.
    AssetRef<Model> model;
    AssetRef<Sprite> sprite;
    Vec2 cells{1};  ///< The columns and rows of a sprite that holds several pictures to pick from.
    Facing facing = Facing::Camera;
    float stretch = 0;     ///< Facing its motion, the seconds of travel that are added to its length.
    float additive = 0;    ///< 0..1.
    bool tumbles = false;  ///< A sprite turns over as it spins, like confetti. Models always do.

    Impact impact = Impact::Pass;
    LayerMask collidesWith;
    float bounce = 0.3f;  ///< The share of its speed that a particle keeps.

    static void Describe(Fields<ParticleSystem>& fields);

    // These three also reach the systems below this one.
    /// Begins again, unless it is still emitting.
    void Play();
    /// Stops emitting; the particles that are out live on.
    void Stop();
    /// Removes the particles that are out.
    void Clear();

    /// So many more, now.
    void Emit(int count);
    bool IsPlaying() const { return emitting_ || !particles_.empty(); }
    int ParticleCount() const { return particles_.size(); }
    /// During OnParticleHit, which this object's components get once a frame for each object that was hit.
    std::vector<Hit> HitsOn(const SceneObject& other) const;

    void OnActivated() override;
    void OnDeactivated() override;
    void LateTick() override;
    void Submit(DrawList& list) override;

private:
    struct Particle {
        Vec3 position, velocity;
        Vec3 axis;  ///< That it tumbles about.
        Color color;
        float age, lifetime, size, rotation, spin;
        int cell;
    };

    void Begin();
    void Advance(float seconds);
    void EmitFor(float seconds);
    void Spawn(Vec3 shift);
    /// A place and a direction, in its object's space.
    std::pair<Vec3, Vec3> PickStart();
    void Move(Particle& particle, float seconds);
    void ReportHits();
    /// Of lengths, in the space that the particles are in.
    float Scale() const;

    Color ColorOf(const Particle& particle) const;
    /// Its place and its width in the world.
    std::pair<Vec3, float> Placed(const Particle& particle) const;
    void Paint(class Painter& painter, const class View& view) const;

    std::vector<Particle> particles_;
    std::vector<Hit> hits_;
    RandomStream random_;
    std::optional<Vec3> lastPosition_;
    float time_ = 0;
    float owed_ = 0;  ///< The fraction of a particle that the rates have earned.
    bool emitting_ = false;
};
