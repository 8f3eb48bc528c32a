/*
 * Keeps the lists of live colliders, bodies and joints and drives them through each frame.
 * BeginFrame feeds the tracks; Step prepares every part, simulates, reads the results back and
 * then reports touches; Interpolate poses the dynamic bodies for the moment shown. The lists hold
 * plain pointers, so whatever came in through Add must leave through Remove before it dies. Steps
 * find their place in time from frameEnd and frameLength, so BeginFrame has to run before them.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/TouchReporter.h"

namespace {

constexpr float kZoneSampleSpacing = 0.1f;  // Metres.
constexpr int kMostZoneSamples = 6;

[[clang::no_destroy]] std::vector<Collider*> colliders;
// The same by layer, filed again before a question once a collider has come or gone or an object has changed layer.
[[clang::no_destroy]] std::array<std::vector<Collider*>, PhysicsWorld::kLayers> byLayer;
std::optional<uint32_t> filedAtLayersVersion;
int64_t arrivals = 0;
[[clang::no_destroy]] std::vector<Rigidbody*> bodies;
[[clang::no_destroy]] std::vector<Joint*> joints;
TouchReporter zones(TouchReporter::Kind::Zones), contacts(TouchReporter::Kind::Contacts);

float frameEnd = 0, frameLength = 0, lastStepEnd = 0;

int Depth(const SceneObject& object) { return object.Parent() ? Depth(*object.Parent()) + 1 : 0; }

}  // namespace

void PhysicsWorld::BeginFrame() {
    // The poses noted now were reached during the frame before, so their speed is measured over
    // its length.
    const float lastFrameLength = std::exchange(frameLength, Time::Delta());
    frameEnd = Time::Now();
    for (Collider* collider : colliders) collider->track_.BeginFrame(collider->Placed().pose, lastFrameLength);
    for (Rigidbody* body : bodies)
        if (body->kinematic_) body->track_.BeginFrame(Pose::Of(body->Owner()), lastFrameLength);
}

void PhysicsWorld::Step() {
    lastStepEnd = Time::Now();
    // For a frame from 0.96 s to 1.00 s, a step that ends at 0.97 s gets 0.25.
    const float progress = InverseLerp(frameEnd - frameLength, frameEnd, lastStepEnd);
    for (Collider* collider : colliders) collider->PrepareStep(progress);
    // A body compares its colliders_ and then empties the list here, so it must be filled before
    // this loop. Joints follow, as a body may just have been made anew.
    for (Rigidbody* body : bodies) body->PrepareStep(progress);
    for (Joint* joint : joints) joint->PrepareStep();

    const std::vector<ColliderTouch> solidTouches = Simulate();
    for (Rigidbody* body : DynamicBodies()) body->FinishStep();
    for (Collider* collider : colliders) collider->FinishStep();

    const std::vector<ColliderTouch> zoneTouches = FindZoneTouches();
    DestroyBrokenJoints();
    zones.Report(zoneTouches);
    contacts.Report(solidTouches);
}

void PhysicsWorld::Interpolate() {
    // With steps of 0.02 s, a moment 0.005 s after the last one shows a body a quarter of the way
    // from previousPose_ to pose_.
    const float progress = (Time::Now() - lastStepEnd) / Time::kFixedDelta;
    const std::vector<Rigidbody*> moving = DynamicBodies();
    // All outside moves are taken in before anything is shown: showing a parent drags its
    // children, which would then pass for moves made by the game.
    for (Rigidbody* body : moving) body->AdoptOutsideMove();
    for (Rigidbody* body : moving)
        if (body->interpolate)
            body->Show(Pose::Blend(body->previousPose_, body->pose_, progress));
        else if (Pose::Of(body->Owner()) != body->shownPose_)
            body->Show(body->pose_);  // An interpolated parent has just dragged it along.
}

// Each body's depth is found once, rather than at every comparison; the sort puts them in the same order.
std::vector<Rigidbody*> PhysicsWorld::DynamicBodies() {
    std::vector<std::pair<int, Rigidbody*>> byDepth;
    for (Rigidbody* body : bodies)
        if (body->IsDynamic()) byDepth.emplace_back(Depth(body->Owner()), body);
    std::ranges::sort(byDepth, {}, &std::pair<int, Rigidbody*>::first);
    std::vector<Rigidbody*> dynamic(byDepth.size());
    std::ranges::transform(byDepth, dynamic.begin(), &std::pair<int, Rigidbody*>::second);
    return dynamic;
}

// Bullet's own triggers miss kinematic bodies, so zones have a pass of their own. Along the course, each collider
// needs to look only at those that begin before it ends, and a pair of solids, or of two pieces of scenery, not at all:
// a zone looks at everything after it, and a solid only at the zones after it.
std::vector<ColliderTouch> PhysicsWorld::FindZoneTouches() {
    struct Candidate {
        Bounds bounds;
        Collider* collider;
        bool isZone;
        bool hasBody;
    };
    [[clang::no_destroy]] static std::vector<Candidate> placed;
    [[clang::no_destroy]] static std::vector<size_t> zonesAt;
    placed.clear();
    // Bounds whose min lies beyond their max are empty, and such a collider touches nothing.
    for (Collider* each : colliders)
        if (each->stepBounds_.min.z <= each->stepBounds_.max.z)
            placed.push_back({each->stepBounds_, each, each->isZone, static_cast<bool>(each->body_)});
    // Sorted by where each begins, so a scan may stop at the first one that begins past the
    // current one's end: for z from 2 to 5, it stops at 5.5 and misses nothing.
    std::ranges::sort(placed, {}, [](const Candidate& each) { return each.bounds.min.z; });
    zonesAt.clear();
    for (size_t i = 0; i < placed.size(); ++i)
        if (placed[i].isZone) zonesAt.push_back(i);

    std::vector<ColliderTouch> touches;
    const auto meet = [&](Collider& zone, Collider& other) {
        if (zone.isZone && zone.filter_.Allows(other.filter_) && MetDuringStep(zone, other))
            touches.push_back({&zone, &other});
    };
    const auto pair = [&](const Candidate& first, const Candidate& second) {
        if ((first.hasBody || second.hasBody) && first.bounds.Overlaps(second.bounds)) {
            // Tried both ways, since two overlapping zones each get a touch of their own, with the
            // zone first.
            meet(*first.collider, *second.collider);
            meet(*second.collider, *first.collider);
        }
    };
    auto nextZone = zonesAt.begin();
    for (size_t i = 0; i < placed.size(); ++i) {
        const Candidate& first = placed[i];
        const auto begun = [&](size_t j) { return placed[j].bounds.min.z <= first.bounds.max.z; };
        if (first.isZone) {
            // Until now nextZone pointed at this very zone; from here on it is the first zone
            // after i.
            ++nextZone;
            for (size_t j = i + 1; j < placed.size() && begun(j); ++j) pair(first, placed[j]);
        } else {
            for (auto zone = nextZone; zone != zonesAt.end() && begun(*zone); ++zone) pair(first, placed[*zone]);
        }
    }
    return touches;
}

bool PhysicsWorld::MetDuringStep(const Collider& first, const Collider& second) {
    const auto travel = [](const Collider& each) { return each.stepEnd_.position - each.stepStart_.position; };
    // Counts by how far the two move relative to each other: 0.25 m gives 3.5, cut to 3 samples.
    // Two that move alike get one, at the end of the step.
    const int samples =
        std::min<int>(glm::distance(travel(first), travel(second)) / kZoneSampleSpacing + 1, kMostZoneSamples);
    for (int sample = samples; sample > 0; --sample) {
        const auto poseOf = [&](const Collider& each) {
            return Pose::Blend(each.stepStart_, each.stepEnd_, static_cast<float>(sample) / samples);
        };
        if (first.placement_.shape.GapTo(poseOf(first), second.placement_.shape, poseOf(second)).distance <= 0)
            return true;
    }
    return false;
}

void PhysicsWorld::DestroyBrokenJoints() {
    // Goes over a copy, since a joint that is destroyed leaves the list through Remove.
    for (Joint* joint : std::vector(joints))
        if (joint->simulated_ && joint->simulated_->IsBroken()) joint->DestroyNow();
}

void PhysicsWorld::Add(Collider& collider) {
    // Grows with each arrival and so matches the order of the list, which push_back and std::erase
    // keep. CameAliveBefore relies on it to restore that order across layers.
    collider.arrival_ = ++arrivals;
    colliders.push_back(&collider);
    filedAtLayersVersion.reset();
}
void PhysicsWorld::Add(Joint& joint) { joints.push_back(&joint); }

void PhysicsWorld::Add(Rigidbody& body) {
    bodies.push_back(&body);
    for (const Ref<Collider> collider : body.Owner().FindAllInChildren<Collider>()) collider->bodyVersion_ = 0;
}

void PhysicsWorld::Remove(Collider& collider) {
    std::erase(colliders, &collider);
    filedAtLayersVersion.reset();
}
void PhysicsWorld::Remove(Rigidbody& body) { std::erase(bodies, &body); }
void PhysicsWorld::Remove(Joint& joint) { std::erase(joints, &joint); }

std::span<Collider* const> PhysicsWorld::Colliders() { return colliders; }

std::span<Collider* const> PhysicsWorld::CollidersOn(int layer) {
    // An empty optional equals no version, so a reset by Add or Remove forces a new filing.
    if (filedAtLayersVersion != SceneObject::LayersVersion()) {
        for (std::vector<Collider*>& filed : byLayer) filed.clear();
        for (Collider* collider : colliders) byLayer[collider->Owner().Layer()].push_back(collider);
        filedAtLayersVersion = SceneObject::LayersVersion();
    }
    // Expects a layer from 0 to 31. The span points into byLayer, so it holds only until the next
    // filing.
    return byLayer[layer];
}

bool PhysicsWorld::CameAliveBefore(const Collider* first, const Collider* second) {
    return first->arrival_ < second->arrival_;
}
