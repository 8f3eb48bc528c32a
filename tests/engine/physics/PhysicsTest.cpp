/*
 * Checks the physics engine through the game's own components: contacts and zones, kinematic and
 * dynamic bodies, joints, sleep, and ray, sphere and overlap queries. Tests place objects from
 * YAML, run frames or seconds, and read velocities, positions or the events noted by a recording
 * component. Another component moves objects once a frame, so that frames and physics steps can
 * fall out of time with each other. Several tests loop over cases, and each pass removes its
 * objects so that the next starts from an empty scene. Queries are asked without a frame in
 * between, and must see the scene as it is at that moment.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Collision.h"
#include "engine/physics/Joint.h"
#include "engine/resources/Fields.h"
#include "support/Launch.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

/// Notes what touches it, and reacts as a test tells it to.
struct TouchLog final : Component {
    // What happened, in order, as a kind and the other object's name, such as "hit Floor" or "out
    // Zone".
    std::vector<std::string> events;
    int stays = 0;
    float firstImpulse = 0;
    Vec3 firstNormal{0};
    std::function<void(Collider&)> onEnter;

    void Enter(std::string kind, Collider& other) {
        // The event is noted before the reaction runs, as the reaction may destroy either object.
        events.push_back(kind + other.Owner().name);
        if (onEnter) onEnter(other);
    }
    void OnContactEnter(const Collision& collision) override {
        // Kept from the very first event only, so this has to come before Enter adds to the list.
        // If a zone was entered earlier, both stay at zero.
        if (events.empty()) firstImpulse = collision.impulse, firstNormal = collision.normal;
        Enter("hit ", collision.collider);
    }
    void OnContactStay(const Collision&) override { ++stays; }
    void OnContactExit(const Collision& collision) override {
        events.push_back("off " + collision.collider.Owner().name);
    }
    void OnZoneEnter(Collider& other) override { Enter("in ", other); }
    void OnZoneStay(Collider&) override { ++stays; }
    void OnZoneExit(Collider& other) override { events.push_back("out " + other.Owner().name); }
};

/// Moves its object once a frame, as obstacles do.
struct FrameMover final : Component {
    // In metres a second, and the spin below is in degrees a second about the up axis.
    Vec3 velocity{0};
    float spin = 0;

    static void Describe(Fields<FrameMover>& fields) { FIELDS(velocity, spin); }
    void Tick() override {
        // Scaled by the frame's time, so the speed is the same at any frame rate while the length
        // of each step differs.
        Owner().SetPose(Owner().Position() + velocity * Time::Delta(),
                        AngleAxis(spin * Time::Delta(), kUp) * Owner().Rotation());
    }
};

REGISTER_TYPE(TouchLog);
REGISTER_TYPE(FrameMover);

class PhysicsTest : public EngineTest {
public:
    SceneObject& PlaceFloor() {
        // One metre thick and centred at -0.5, so its top is at y = 0.
        return Place("{name: Floor, layer: Ground, at: [0, -0.5, 0], BoxCollider: {size: [48, 1, 48]}}");
    }
    SceneObject& PlaceRunner() {
        // Its height and rotation are locked, so it needs no floor and can only be pushed
        // sideways. The capsule is 1.6 high around 0.8, which puts its feet at the object's
        // origin.
        return Place(R"({name: Runner, layer: Player, TouchLog: {}, Rigidbody: {constraints: [PositionY, Rotation]},
                         CapsuleCollider: {radius: 0.4, height: 1.6, center: [0, 0.8, 0], friction: 0}})");
    }
};

TEST_F(PhysicsTest, ObstaclesMovedPerFrameHitAlikeAtAnyFrameRate) {
    // The second number is the speed at which the obstacle meets the runner. The arm turns 180
    // degrees a second, and the runner stands 3 m from its pivot, so that is 3 * pi, about 9.4
    // m/s.
    const std::pair<const char*, float> obstacles[] = {
        {"{at: [-4, 1, 0], FrameMover: {velocity: [15, 0, 0]}, Rigidbody: {kinematic: true}, BoxCollider: {}}", 15},
        {R"({at: [0, 1, -3], turn: [0, -90, 0], FrameMover: {spin: 180}, Rigidbody: {kinematic: true},
             children: [{at: [0, 0, 2], CapsuleCollider: {axis: Z, radius: 0.2, height: 4}}]})",
         3 * kPi}};
    for (const auto& [yaml, speed] : obstacles) {
        // At 20 frames a second the first obstacle moves 0.75 m in a frame, at 120 only 0.125 m,
        // and the hit must come out the same.
        for (const int rate : {20, 30, 60, 120}) {
            SCOPED_TRACE(fmt::format("{} m/s at {} frames a second", speed, rate));
            device.framesPerSecond = rate;
            SceneObject& runner = PlaceRunner();
            SceneObject& obstacle = Place(yaml);
            const TouchLog& log = runner.Get<TouchLog>();
            // Stops at the first touch, before later contacts can change the runner's velocity,
            // and fails if none comes within 2 s.
            ASSERT_TRUE(RunUntil([&] { return !log.events.empty(); }, 2));
            // An impulse is mass times change of speed, so with the velocity checked below this
            // holds for a body of unit mass that takes on the obstacle's speed and doesn't bounce.
            EXPECT_NEAR(log.firstImpulse, speed, speed * 0.08f);
            // The normal points from the obstacle towards the runner, along its motion.
            EXPECT_GT(log.firstNormal.x, 0.9f);
            EXPECT_NEAR(runner.Get<Rigidbody>().Velocity().x, speed, speed * 0.15f);
            EXPECT_NEAR(runner.Position().y, 0, 1e-4f);
            runner.DestroyNow();
            obstacle.DestroyNow();
        }
    }
}

TEST_F(PhysicsTest, AKinematicBodyTellsHowFastTheGameMovesItUntilItStops) {
    for (const int rate : {20, 60, 120}) {
        SCOPED_TRACE(fmt::format("at {} frames a second", rate));
        device.framesPerSecond = rate;
        SceneObject& spinner = Place("{turn: [0, 30, 0], FrameMover: {velocity: [3, 0, -1], spin: 90}, Rigidbody: "
                                     "{kinematic: true}, BoxCollider: {}}");
        const Rigidbody& body = spinner.Get<Rigidbody>();
        RunFrames(rate / 2);
        // Nobody sets this velocity: it has to be worked out from the poses that the mover gives
        // the object each frame.
        EXPECT_NEAR(glm::distance(body.Velocity(), Vec3(3, 0, -1)), 0, 1e-3f);
        EXPECT_NEAR(glm::distance(body.AngularVelocity(), Vec3(0, 90, 0)), 0, 0.05f);
        spinner.Get<FrameMover>().velocity = Vec3(0);
        RunFrames(rate / 4);
        // Exactly zero once the object stands still, while the turning, which goes on, is still
        // told.
        EXPECT_EQ(body.Velocity(), Vec3(0));
        EXPECT_NEAR(glm::distance(body.AngularVelocity(), Vec3(0, 90, 0)), 0, 0.05f);
        spinner.Get<FrameMover>().spin = 0;
        RunFrames(2);
        EXPECT_EQ(body.Velocity(), Vec3(0));
        EXPECT_NEAR(glm::length(body.AngularVelocity()), 0, 0.01f);
        spinner.DestroyNow();
    }
}

TEST_F(PhysicsTest, AJumpOfAnObstaclePushesNothingOnItsWay) {
    SceneObject& runner = PlaceRunner();
    SceneObject& block = Place("{at: [-5, 1, 0], Rigidbody: {kinematic: true}, BoxCollider: {}}");
    RunFrames(3);
    // Ten metres between two frames is a jump, not a motion. Swept along the line, the block would
    // hit the runner standing halfway.
    block.SetPosition({5, 1, 0});
    RunFrames(6);
    EXPECT_THAT(runner.Get<TouchLog>().events, ElementsAre());
}

TEST_F(PhysicsTest, ARagdollTumblesHoldsTogetherAndSettles) {
    PlaceFloor();
    // The capsule hangs below its own origin, so a limb swings from its top end. Chest is turned
    // by 180 degrees to point upwards instead.
    WriteResource("Limb.yaml", R"({Rigidbody: {mass: 50, inertiaScale: 3, drag: 1, angularDrag: 2, kinematic: true},
        CapsuleCollider: {radius: 0.1, height: 0.45, center: [0, -0.2, 0]}, RagdollJoint: {swing: 60}})");
    SceneObject& hips = Place(R"(
at: [0, 0.9, 0]
layer: Ragdoll
Rigidbody: {mass: 50, inertiaScale: 3, drag: 1, angularDrag: 2, kinematic: true}
SphereCollider: {radius: 0.3}
children:
  - {from: Limb, name: Chest, at: [0, 0.1, 0], turn: [0, 0, 180]}
  - {from: Limb, at: [-0.15, -0.1, 0], children: [{from: Limb, name: Shin, at: [0, -0.35, 0]}]}
  - {from: Limb, at: [0.15, -0.1, 0], children: [{from: Limb, at: [0, -0.35, 0]}]}
)");
    // The limbs are still kinematic here, so the figure holds its pose until all are released
    // together.
    RunFrames(2);
    const auto limbs = hips.FindAllInChildren<Rigidbody>();
    for (const Ref<Rigidbody> limb : limbs) {
        limb->SetKinematic(false);
        // An impulse of 350 on 50 kg is 7 m/s forward, and 100 is 2 m/s down.
        limb->AddForce({0, -100, 350}, ForceMode::Impulse);
    }
    for (int frame = 0; frame < 240; ++frame) {
        RunFrames(1);
        // Shin is placed 0.35 from its parent, and the joint must keep it about there in every
        // single frame, not just at the end.
        ASSERT_NEAR(glm::length(hips.FindChild("Shin")->LocalPosition()), 0.35f, 0.08f);
    }
    EXPECT_THAT(hips.Position().z, testing::AllOf(testing::Gt(1.5f), testing::Lt(6)));
    // Lying on the floor, the hips rest on their sphere of radius 0.3.
    EXPECT_NEAR(hips.Position().y, 0.3f, 0.03f);
    for (const Ref<Rigidbody> limb : limbs) EXPECT_LT(glm::length(limb->Velocity()), 0.05f);
}

TEST_F(PhysicsTest, ABodyAtRestSleepsUntilSomethingStirsIt) {
    using Stir = std::function<void(SceneObject & scene, SceneObject & crate)>;
    // Each case disturbs the crate in another way. Three act on it from outside, or through its
    // support, and two by a direct call on its body or object.
    const std::pair<const char*, Stir> stirs[] = {
        {"a mover sweeps into it",
         [&](SceneObject& scene, SceneObject&) {
             Place(
                 "{at: [-3, 0.5, 0], FrameMover: {velocity: [4, 0, 0]}, Rigidbody: {kinematic: true}, BoxCollider: {}}",
                 &scene);
         }},
        {"a ball is thrown at it",
         [&](SceneObject& scene, SceneObject&) {
             Place("{at: [-3, 0.5, 0], Rigidbody: {mass: 5}, SphereCollider: {radius: 0.3}}", &scene)
                 .Get<Rigidbody>()
                 .SetVelocity({10, 0, 0});
         }},
        {"the game pushes it",
         [](SceneObject&, SceneObject& crate) {
             crate.Get<Rigidbody>().AddForce(kRight * 3.0f, ForceMode::VelocityChange);
         }},
        {"the game lifts it", [](SceneObject&, SceneObject& crate) { crate.SetPosition({0, 3, 0}); }},
        {"its floor goes", [](SceneObject& scene, SceneObject&) { scene.FindChild("Floor")->SetActive(false); }}};
    for (const auto& [what, stir] : stirs) {
        SCOPED_TRACE(what);
        // All objects of a case hang under this one, including those that the stir adds, so that
        // one call removes them at the end.
        SceneObject& scene = SceneObject::Make("Scene");
        Place("{name: Floor, at: [0, -0.5, 0], BoxCollider: {size: [48, 1, 48]}}", &scene);
        SceneObject& crate = Place("{at: [0, 0.5, 0], Rigidbody: {}, BoxCollider: {}}", &scene);
        RunSeconds(3);
        // Exactly zero, and not merely small, tells that the body has gone to rest.
        EXPECT_EQ(crate.Get<Rigidbody>().Velocity(), Vec3(0));
        stir(scene, crate);
        // Taken after the stir, since lifting the crate moves it by itself. Only what it does
        // afterwards, such as falling, should count.
        const Vec3 stirred = crate.Position();
        RunSeconds(1.5f);
        EXPECT_GT(glm::distance(crate.Position(), stirred), 0.3f);
        scene.DestroyNow();
    }
}

TEST_F(PhysicsTest, ForcesActByTheirModeAndNotOnKinematicBodies) {
    // The speeds that 10 gives to a mass of 4 in one physics step of 0.02 s. A force gives 10 / 4
    // * 0.02 = 0.05, an acceleration 10 * 0.02 = 0.2, an impulse 10 / 4 = 2.5, and a change of
    // velocity the full 10.
    const std::pair<ForceMode, float> cases[] = {{ForceMode::Force, 0.05f},
                                                 {ForceMode::Acceleration, 0.2f},
                                                 {ForceMode::Impulse, 2.5f},
                                                 {ForceMode::VelocityChange, 10}};
    Rigidbody& body = Place("Rigidbody: {mass: 4, useGravity: false}").Get<Rigidbody>();
    for (const auto& [mode, speed] : cases) {
        // Turning kinematic also clears the speed left by the case before. Otherwise the impulse
        // would end at 2.7 and not 2.5. The push made in this state must be dropped, not saved up
        // for later.
        body.SetKinematic(true);
        body.AddForce(kRight * 10.0f, mode);
        body.SetKinematic(false);
        body.AddForce(kRight * 10.0f, mode);
        RunSeconds(0.1f);
        EXPECT_NEAR(body.Velocity().x, speed, 1e-4f);
    }
    body.SetVelocity(Vec3(0));
    body.AddExplosionForce(40, body.Owner().Position() + kForward * 2.0f, 8, 0, ForceMode::Impulse);
    // The push fades with distance: at 2 m of a radius of 8 it is 40 * (1 - 2 / 8) = 30, which is
    // 7.5 m/s for a mass of 4. The blast is in front, so the body flies back.
    EXPECT_NEAR(body.Velocity().z, -7.5f, 1e-3f);
}

TEST_F(PhysicsTest, DynamicBodiesAreShownMovingEvenlyBetweenSteps) {
    SceneObject& ball = Place("Rigidbody: {useGravity: false}");
    ball.Get<Rigidbody>().SetVelocity({6, 0, 0});
    RunFrames(5);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = ball.Position().x;
        RunFrames(1);
        // At 60 frames a second 6 m/s is 0.1 m a frame. Physics steps are 0.02 s and 0.12 m each,
        // so without blending between steps some frames would show no motion and others too much.
        EXPECT_NEAR(ball.Position().x - before, 0.1f, 1e-3f);
    }
}

TEST_F(PhysicsTest, FastBodiesNeitherPierceThinFloorsNorSkipThinZones) {
    Place("{name: Sheet, BoxCollider: {size: [4, 0.05, 4]}}");
    Place("{name: Gate, at: [0, 3.1, 0], BoxCollider: {size: [4, 0.05, 4], isZone: true}}");
    SceneObject& ball = Place("{at: [0, 6, 0], Rigidbody: {}, SphereCollider: {radius: 0.08}, TouchLog: {}}");
    // The ball covers 0.5 m in a step of 0.02 s, ten times the thickness of the zone and of the
    // sheet, so checking only where it ends each step would miss both.
    ball.Get<Rigidbody>().SetVelocity({0, -25, 0});
    RunSeconds(1);
    // It rests on the sheet: half its thickness, 0.025, and the radius, 0.08.
    EXPECT_NEAR(ball.Position().y, 0.105f, 0.02f);
    EXPECT_THAT(ball.Get<TouchLog>().events, ElementsAre("in Gate", "out Gate", "hit Sheet"));
}

TEST_F(PhysicsTest, TouchesReachTheColliderAndItsBodyAndObeyTheMatrix) {
    PlaceFloor();
    Place("{name: Zone, BoxCollider: {size: 3, isZone: true}}");
    // Blind and Rail both overlap the crate, but their layers don't meet its layer, so neither may
    // appear in the events.
    Place("{name: Blind, layer: TrippableRagdoll, BoxCollider: {size: 3, isZone: true}}");
    Place("{name: Rail, layer: InvisibleWall, at: [0, 0.2, 0], BoxCollider: {}}");
    // The log on the body's own object is disabled and must still be told, alongside those on the
    // two child colliders.
    SceneObject& crate = Place(R"({at: [0, 0.6, 0], Rigidbody: {}, TouchLog: {enabled: false}, children: [
        {name: Lid, at: [0, 0.7, 0], BoxCollider: {size: [1, 0.1, 1]}, TouchLog: {}},
        {name: Base, BoxCollider: {}, TouchLog: {}}]})");
    RunSeconds(1);
    // Carried off at once, the crate must still be told that it left the zone and the floor.
    crate.SetPosition({10, 5, 0});
    RunFrames(3);

    EXPECT_THAT(crate.FindChild("Base")->Get<TouchLog>().events,
                ElementsAre("in Zone", "hit Floor", "out Zone", "off Floor"));
    EXPECT_THAT(crate.FindChild("Lid")->Get<TouchLog>().events, ElementsAre("in Zone", "out Zone"));
    // The body hears what both of its colliders hear: four events from Base and two from Lid.
    EXPECT_EQ(crate.Get<TouchLog>().events.size(), 6u);
    // One second is 50 steps, with up to three lasting touches in each: Base with the zone and the
    // floor, and Lid with the zone.
    EXPECT_GT(crate.Get<TouchLog>().stays, 100);
}

TEST_F(PhysicsTest, CallbacksMayDestroyOrDeactivateEitherSide) {
    using Reaction = std::function<void(SceneObject & own, SceneObject & other)>;
    // The first three reactions remove the ball or its collider, and the last two remove both
    // things that it touches, through their parent.
    const Reaction reactions[] = {[](SceneObject& own, SceneObject&) { own.DestroyNow(); },
                                  [](SceneObject& own, SceneObject&) { own.SetActive(false); },
                                  [](SceneObject& own, SceneObject&) { own.Get<Collider>().SetEnabled(false); },
                                  [](SceneObject&, SceneObject& other) { other.Parent()->DestroyNow(); },
                                  [](SceneObject&, SceneObject& other) { other.Parent()->SetActive(false); }};
    for (const bool isZone : {false, true}) {
        for (const Reaction& react : reactions) {
            SceneObject& scene = SceneObject::Make("Scene");
            // Doubled braces give single ones in the result, and {0} puts the same flag into both
            // boxes.
            Place(fmt::format(R"(children: [{{at: [-0.5, 0, 0], TouchLog: {{}}, BoxCollider: {{isZone: {0}}}}},
                                            {{at: [0.5, 0, 0], TouchLog: {{}}, BoxCollider: {{isZone: {0}}}}}])",
                              isZone),
                  &scene);
            // The ball falls on the seam between the boxes and so reaches both in the same step.
            SceneObject& ball = Place("{at: [0, 1.1, 0], Rigidbody: {}, SphereCollider: {}, TouchLog: {}}", &scene);
            // A second body joined to the ball makes the reactions take down a joint as well.
            Place("{at: [0, 2, 0], Rigidbody: {}, RagdollJoint: {}}", &ball);
            int entries = 0;
            ball.Get<TouchLog>().onEnter = [&](Collider& other) { ++entries, react(ball, other.Owner()); };
            RunSeconds(0.5f);
            // Two touches were due, but the first reaction ends them, so the second must not be
            // delivered.
            EXPECT_EQ(entries, 1);
            scene.DestroyNow();
        }
    }
}

TEST_F(PhysicsTest, AFixedJointCarriesItsLoadUntilItBreaks) {
    SceneObject& load = Place("{at: [0, -1, 0], Rigidbody: {mass: 50}, SphereCollider: {}}");
    SceneObject& dart = Place("Rigidbody: {useGravity: false}");
    // The joint's fields are set in this function, which is handed over with the request to add
    // it.
    const Ref<FixedJoint> joint = dart.Add<FixedJoint>([&](FixedJoint& fixed) {
        fixed.connectedBody = load.Get<Rigidbody>();
        fixed.oneWay = true;
        fixed.breakForce = 30000;
    });
    dart.Get<Rigidbody>().SetVelocity({5, 0, 0});
    RunSeconds(1);
    // The joint works one way: it drags the load along but gives nothing back, so the dart keeps
    // its speed exactly, in spite of 50 kg hanging from it.
    EXPECT_EQ(dart.Get<Rigidbody>().Velocity(), Vec3(5, 0, 0));
    EXPECT_LT(glm::distance(load.Position(), dart.Position() - kUp), 0.05f);

    // The extra pull of 40000 is over the limit of 30000, so the joint has to give way.
    load.Get<Rigidbody>().AddForce(-kUp * 40000.0f);
    RunSeconds(1);
    // A broken joint is removed, and references to it become empty.
    EXPECT_FALSE(joint);
    EXPECT_LT(load.Position().y, -3);
}

TEST_F(PhysicsTest, QueriesFindWhatTheirMaskAsksForWhereItStandsNow) {
    PlaceFloor();
    // Scaled by 2, the post has a radius of 0.5.
    SceneObject& post = Place("{name: Post, layer: Wall, scale: 2, CylinderCollider: {radius: 0.25, height: 4}}");
    Place("{name: Zone, at: [3, 2, 9], BoxCollider: {isZone: true}}");
    Place("{at: [-9, 0, 0], ConvexCollider: {points: [[-1,0,0], [1,0,0], [-1,0,2], [1,0,2], [-1,2,2], [1,2,2]]}}");
    // No frame is run after this, so the queries below must find the post here and not where it
    // was placed.
    post.SetPosition({0, 0, 5});

    // One ray starts 500 m up, near the floor's edge at -24, and one just 3 cm above it, and all
    // must be exact to 3 mm.
    for (const Vec3 above : {Vec3(3, 1.6f, 9), Vec3(-23.9f, 500, 17), Vec3(20, 0.03f, -11)}) {
        const auto ground = Physics::Raycast(above, -kUp, 600);
        ASSERT_TRUE(ground);
        EXPECT_NEAR(ground->point.y, 0, 0.003f);
        EXPECT_NEAR(ground->distance, above.y, 0.003f);
        EXPECT_GT(ground->normal.y, 0.99f);
    }
    // The floor is 1.6 m below, just out of reach of 1.5.
    EXPECT_FALSE(Physics::Raycast({3, 1.6f, 9}, -kUp, 1.5f));
    EXPECT_FALSE(Physics::Raycast({3, -0.2f, 9}, -kUp, 5)) << "it starts inside";
    EXPECT_EQ(Physics::RaycastAll({3, 9, 9}, -kUp, 20, {}, Physics::Zones::Include).front().collider->Owner().name,
              "Zone");
    // The wedge rises by 2 over a depth of 2, so its slope leans back by 45 degrees.
    EXPECT_NEAR(Physics::Raycast({-9, 5, 1}, -kUp, 9).value().normal.z, -0.707f, 0.02f);

    const LayerMask walls = LayerMask::Only(post.Layer());
    // The direction is three long, yet the distance is in metres: 5 - 0.5 for the post - 0.5 for
    // the sphere. The sphere starts partly in the floor, which the mask leaves out.
    EXPECT_NEAR(Physics::SphereCast({0, 0.3f, 0}, 0.5f, kForward * 3.0f, 9, walls).value().distance, 4, 0.01f);
    // Passing at 1.1 to the side misses, as the two radii add up to only 1.
    EXPECT_FALSE(Physics::SphereCast({1.1f, 1, 0}, 0.5f, kForward, 9, walls));
    EXPECT_EQ(Physics::OverlapSphere({0, 0.2f, 4.2f}, 0.4f).size(), 2u);
    EXPECT_EQ(Physics::OverlapCapsule({0.8f, 0, 5}, {0.8f, 2, 5}, 0.4f, walls).size(), 1u);
    // The capsule's axis is 0.99 from the post's, more than 0.5 + 0.4. A square post of the same
    // width would be touched, so this shows that the round shape counts.
    EXPECT_EQ(Physics::OverlapCapsule({0.7f, 0, 5.7f}, {0.7f, 2, 5.7f}, 0.4f, walls).size(), 0u);
    EXPECT_LT(glm::distance(post.Get<Collider>().ClosestPoint({4, 1, 5}), Vec3(0.5f, 1, 5)), 0.02f);
}

// Placed out of their order along the line, on layers of their own, with a zone among them.
TEST_F(PhysicsTest, CastsMeetEverythingBehindTheNearestOnlyOnTheLayersAsked) {
    const int wall = Place("{name: Far, layer: Wall, at: [0, 0, 9], BoxCollider: {}}").Layer();
    const int ground = Place("{name: Near, layer: Ground, at: [0, 0, 3], BoxCollider: {}}").Layer();
    Place("{name: Gate, at: [0, 0, 6], BoxCollider: {isZone: true}}");
    Place("{name: Middle, layer: Player, at: [0, 0, 7.5], SphereCollider: {}}");
    // Takes ray hits as well as colliders from overlaps, and keeps their order.
    const auto names = [](const auto& found) {
        std::vector<std::string> named;
        for (const auto& each : found) {
            if constexpr (std::is_same_v<std::decay_t<decltype(each)>, RayHit>)
                named.push_back(each.collider->Owner().name);
            else
                named.push_back(each->Owner().name);
        }
        return named;
    };

    // An empty mask asks for all layers. The hits are named from near to far, though Far was
    // placed first.
    const std::tuple<LayerMask, Physics::Zones, std::vector<std::string>> cases[] = {
        {{}, Physics::Zones::Ignore, {"Near", "Middle", "Far"}},
        {{}, Physics::Zones::Include, {"Near", "Gate", "Middle", "Far"}},
        {~LayerMask::Only(ground).bits, Physics::Zones::Ignore, {"Middle", "Far"}},
        {LayerMask::Only(wall), Physics::Zones::Include, {"Far"}},
    };
    for (const auto& [mask, zones, hits] : cases) {
        SCOPED_TRACE(fmt::format("mask {:x}", mask.bits));
        EXPECT_EQ(names(Physics::RaycastAll({0, 0, 0}, kForward * 2.0f, 20, mask, zones)), hits);
        // The single ray must agree with the first of the many, including whether zones count.
        EXPECT_EQ(Physics::Raycast({0, 0, 0}, kForward, 20, mask, zones).value().collider->Owner().name, hits.front());
    }
    const auto near = Physics::RaycastAll({0, 0, 0}, kForward, 20).front();
    EXPECT_NEAR(near.distance, 2.5f, 0.01f);
    EXPECT_LT(near.normal.z, -0.99f);
    // The mask lets the sphere pass all that stands before Far: 9 - 0.5 - 0.3 = 8.2.
    EXPECT_NEAR(Physics::SphereCast({0, 0, 0}, 0.3f, kForward, 20, LayerMask::Only(wall)).value().distance, 8.2f,
                0.01f);
    // The nearest face is at 2.5, so a ray of 2.4 ends before it.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, kForward, 2.4f));

    // Overlaps come in the order in which the colliders came alive, whatever their layers.
    EXPECT_THAT(names(Physics::OverlapSphere({0, 0, 6}, 5)), ElementsAre("Far", "Near", "Middle"));
    EXPECT_THAT(names(Physics::OverlapSphere({0, 0, 6}, 5, {}, Physics::Zones::Include)),
                ElementsAre("Far", "Near", "Gate", "Middle"));
    EXPECT_THAT(names(Physics::OverlapCapsule({0, -3, 8}, {0, 3, 8}, 1, ~LayerMask::Only(ground).bits)),
                ElementsAre("Far", "Middle"));
}

// The game moves colliders, changes their layers and switches them between frames, and asks about them at once.
TEST_F(PhysicsTest, QueriesSeeAColliderMovedRelayeredOrSwitchedAtOnce) {
    SceneObject& holder = Place("{children: [{name: Block, layer: Wall, at: [0, 0, 5], BoxCollider: {}}]}");
    SceneObject& block = *holder.FindChild("Block");
    const int wall = block.Layer(), ground = Place("{layer: Ground}").Layer();
    const auto ahead = [](int layer) {
        // Looks at one layer only, and -1 stands for meeting nothing.
        const auto hit = Physics::Raycast({0, 0, 0}, kForward, 20, LayerMask::Only(layer));
        return hit ? hit->distance : -1;
    };

    // Each step builds on the ones before, so their order matters. The numbers are the distances
    // then expected on the wall layer and on the ground layer.
    const std::tuple<const char*, std::function<void()>, float, float> steps[] = {
        {"as placed", [] {}, 4.5f, -1},
        {"its parent moves", [&] { holder.SetPosition({0, 0, 3}); }, 7.5f, -1},
        {"it changes layer", [&] { block.SetLayer(ground); }, -1, 7.5f},
        {"it is switched off", [&] { block.Get<Collider>().SetEnabled(false); }, -1, -1},
        {"it moves while off and comes back",
         [&] {
             // The parent is already at z = 3, so the block comes back at 4, with its near face at
             // 3.5. A move made while it is off must not be lost.
             block.SetLocalPosition({0, 0, 1});
             block.Get<Collider>().SetEnabled(true);
         },
         -1, 3.5f},
        {"another comes alive nearer", [&] { Place("{layer: Ground, at: [0, 0, 2], BoxCollider: {}}"); }, -1, 1.5f},
        {"the first goes back to its layer", [&] { block.SetLayer(wall); }, 3.5f, 1.5f},
        {"its object is deactivated", [&] { holder.SetActive(false); }, -1, 1.5f},
    };
    for (const auto& [what, change, toWall, toGround] : steps) {
        SCOPED_TRACE(what);
        change();
        EXPECT_NEAR(ahead(wall), toWall, 0.01f);
        EXPECT_NEAR(ahead(ground), toGround, 0.01f);
    }
}

// More radii than casts keep spheres for, asked back and forth: each meets the post where a sphere of its own would.
TEST_F(PhysicsTest, EverySphereCastMeetsWhereItsOwnRadiusReaches) {
    const SceneObject& post =
        Place("{layer: Wall, at: [0, 0, 5], scale: 2, CylinderCollider: {radius: 0.25, height: 4}}");
    std::vector<float> radii;
    // Twelve radii from 0.05 to 0.49, all smaller than the post's own radius of 0.5.
    for (int i = 0; i < 12; ++i) radii.push_back(0.05f + 0.04f * i);
    // Going back and forth asks for a radius again both soon after its last use and long after it.
    for (const bool backwards : {false, true, false}) {
        for (int i = 0; i < std::ssize(radii); ++i) {
            const float radius = radii[backwards ? radii.size() - 1 - i : i];
            const auto met = Physics::SphereCast({0, 1, 0}, radius, kForward, 9, LayerMask::Only(post.Layer()));
            ASSERT_TRUE(met) << radius;
            // The post's front is at 5 - 0.5 = 4.5, and a sphere stops one radius before it. With
            // a sphere of a neighbouring radius the distance would be off by 0.04, four times the
            // tolerance.
            EXPECT_NEAR(met->distance, 4.5f - radius, 0.01f) << radius;
        }
    }
}

}  // namespace
