/*
 * Checks particles, trails and decals by running the game for set times or moving an object, then
 * counting what is alive. Times and rates are chosen so that the counts can be worked out by hand.
 * A small component notes particle hits as they are reported, and the decal test reads the pool
 * and the scene.
 */
#include "engine/effects/Decal.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/resources/Fields.h"
#include "engine/resources/Template.h"
#include "engine/scene/Scene.h"
#include "support/Launch.h"

namespace {

using EffectsTest = EngineTest;

class HitRecorder final : public Component {
public:
    std::vector<ParticleSystem::Hit> hits;

    void OnParticleHit(SceneObject& other) override {
        // Hits are added up over all calls, so a particle reported twice would make the total too
        // large.
        std::ranges::copy(Owner().Get<ParticleSystem>().HitsOn(other), std::back_inserter(hits));
    }
};
REGISTER_TYPE(HitRecorder);

TEST_F(EffectsTest, ParticlesKeepTheirScheduleWithoutTouchingTheGamesRandomNumbers) {
    // A copy of the game's random stream, which must still give the same next value as the real
    // one when the effects have run.
    RandomStream untouched = Random;
    SceneObject& object = Place("ParticleSystem: {bursts: [5, [0.5, 3]], rate: 10, duration: 1, lifetime: 2}");
    ParticleSystem& system = object.Get<ParticleSystem>();
    RunSeconds(0.25f);
    // Five burst at the start, and 10 a second for 0.25 s gives 2.5, of which two are whole.
    EXPECT_EQ(system.ParticleCount(), 5 + 2);
    RunSeconds(1.5f);
    // At 1.75 s emission has ended, but even the first particles are younger than their 2 s.
    EXPECT_NEAR(system.ParticleCount(), 5 + 3 + 10, 1);
    RunSeconds(1.5f);
    // The last particles were emitted at 1 s and are gone at 3 s, before this moment at 3.25 s.
    EXPECT_FALSE(system.IsPlaying());

    system.Play();
    RunSeconds(0.25f);
    object.SetActive(false);
    object.SetActive(true);
    RunFrames(1);
    EXPECT_EQ(system.ParticleCount(), 5) << "Reactivating starts it afresh";
    EXPECT_EQ(Random.Bits(), untouched.Bits());
}

TEST_F(EffectsTest, AWakeFollowsMotionButNotAJumpAndCanBeSwitchedOff) {
    SceneObject& runner =
        Place("{ParticleSystem: {loop: true, ratePerMetre: 4, lifetime: 9}, TrailRenderer: {time: 0.5}}");
    ParticleSystem& system = runner.Get<ParticleSystem>();
    const auto move = [&](float metres) {
        runner.SetPosition(runner.Position() + kForward * metres);
        RunFrames(1);
    };
    // The two steps of a metre give 4 particles each, and the leap of 50 gives none, where an even
    // wake would have left 200.
    for (const float metres : {0, 1, 1, 50}) move(metres);
    EXPECT_EQ(system.ParticleCount(), 8);
    system.emissionEnabled = false;
    move(1);
    EXPECT_EQ(system.ParticleCount(), 8);

    // Switching off emission doesn't stop the trail: five moves have left five points.
    EXPECT_EQ(runner.Get<TrailRenderer>().PointCount(), 5);
    RunSeconds(0.6f);
    // After 0.6 s all points older than 0.5 s are dropped, and one remains where the runner
    // stands.
    EXPECT_EQ(runner.Get<TrailRenderer>().PointCount(), 1);
}

TEST_F(EffectsTest, EachFallingParticleReportsItsHitOnce) {
    SceneObject& ground = Place("{layer: Ground, at: [0, -0.5, 0], BoxCollider: {size: [40, 1, 40]}}");
    // This slab lies between the source and the ground, on a layer that the particles are not told
    // to meet, so they must fall through it.
    Place("{layer: Wall, at: [0, 1, 0], BoxCollider: {size: [40, 0.2, 40]}}");
    SceneObject& splash =
        Place("{at: [0, 2, 0], HitRecorder: {}, ParticleSystem: {bursts: [12], gravity: 20, lifetime: 5, "
              "impact: Vanish, collidesWith: [Ground]}}");
    RunSeconds(1.5f);
    const auto& hits = splash.Get<HitRecorder>().hits;
    ASSERT_EQ(hits.size(), 12u);
    for (const ParticleSystem::Hit& hit : hits) {
        EXPECT_NEAR(hit.intersection.y, 0, 0.02f);
        EXPECT_EQ(hit.object.Get(), &ground);
    }
    // The lifetime is 5 s, so after 1.5 s only the impact can have removed them.
    EXPECT_EQ(splash.Get<ParticleSystem>().ParticleCount(), 0);
}

TEST_F(EffectsTest, ADecalPoolReusesItsOldestAndNeverOutgrowsItsCapacity) {
    WriteResource("Splat.yaml", "Decal: {}");
    const auto splat = Resources::Load<Template>("Splat");
    DecalPool& pool = DecalPool::Named("Jam");
    const Decal* first = &pool.Request(splat);
    for (size_t i = 1; i < DecalPool::kCapacity; ++i) EXPECT_NE(&pool.Request(splat), first);
    // The pool is full, so the next request gets the decal handed out first.
    EXPECT_EQ(&pool.Request(splat), first);

    DecalPool::RemoveAll();
    pool.Request(splat);
    const auto decals = Scene::FindAll<Decal>();
    // Removing retires decals but keeps their objects: all are still in the scene, and only the
    // one just requested is live.
    EXPECT_EQ(decals.size(), DecalPool::kCapacity);
    EXPECT_EQ(std::ranges::count_if(decals, [](const Ref<Decal>& decal) { return decal->IsLive(); }), 1);
}

}  // namespace
