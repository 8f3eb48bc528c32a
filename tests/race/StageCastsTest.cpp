/*
 * Checks the physics casts against a brute-force answer, in a stage with its race under way.
 * SweepEveryCollider tests the colliders one by one and sorts what it meets. The test then fires
 * casts from around the active beans and compares Physics::SphereCast with the front of that list,
 * and Physics::RaycastAll with the whole of it. Distances are compared exactly, so both sides have
 * to reach the same float, not merely a close one.
 */
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "player/Career.h"
#include "race/bean/Character.h"
#include "support/Game.h"

namespace {

/// Every collider swept in turn, nearest first: what a cast must answer, however it narrows its search.
std::vector<RayHit> SweepEveryCollider(Vec3 origin, float radius, Vec3 direction, float reach, Physics::Zones zones) {
    const Shape probe = Shape::Sphere(radius);
    // Some callers pass directions longer than 1, such as kRight + kForward at about 1.41. Unit
    // length keeps reach and the hit distances in the same measure.
    direction = Normalized(direction);
    std::vector<RayHit> hits;
    for (Collider* collider : PhysicsWorld::Colliders()) {
        if (zones == Physics::Zones::Ignore && collider->isZone) continue;
        const Collider::Placement& placed = collider->Placed();
        if (const auto met = probe.Sweep({origin}, direction, reach, placed.shape, placed.pose))
            hits.push_back({*collider, met->point, met->normal, met->distance});
    }
    // The caller takes the front as the first hit and compares the rest by index, so the order
    // matters.
    std::ranges::sort(hits, {}, &RayHit::distance);
    return hits;
}

using StageCastsTest = GameTest;

TEST_F(StageCastsTest, CastsAmongAStagesCollidersAnswerAsSweepingEachOneWould) {
    StartAtHome();
    GoToNextRound(playtest);
    RunFrames(240);  // Under way, with the obstacles turning and the beans among them.

    int hitCount = 0;
    const auto expectSame = [&](Vec3 origin, float radius, Vec3 direction, Physics::Zones zones) {
        SCOPED_TRACE(testing::Message() << "from " << origin.x << ' ' << origin.y << ' ' << origin.z << " radius "
                                        << radius << " along " << direction.x << ' ' << direction.y << ' '
                                        << direction.z);
        const std::vector<RayHit> expected = SweepEveryCollider(origin, radius, direction, 12, zones);
        const auto first = Physics::SphereCast(origin, radius, direction, 12, {}, zones);
        // A failed ASSERT leaves only this lambda, so the remaining casts still run.
        ASSERT_EQ(first.has_value(), !expected.empty());
        hitCount += first.has_value();
        // The check above has shown that expected is not empty here, so front() is valid.
        if (first)
            EXPECT_EQ(std::pair(first->collider.Get(), first->distance),
                      std::pair(expected.front().collider.Get(), expected.front().distance));
        // RaycastAll takes no radius, so only the thin casts have a full list to compare.
        if (radius > 0) return;
        const std::vector<RayHit> found = Physics::RaycastAll(origin, direction, 12, {}, zones);
        ASSERT_EQ(found.size(), expected.size());
        for (size_t i = 0; i < found.size(); ++i)
            EXPECT_EQ(std::pair(found[i].collider.Get(), found[i].distance),
                      std::pair(expected[i].collider.Get(), expected[i].distance));
    };
    const Vec3 directions[] = {-kUp, kForward, -kForward, kRight + kForward, -kUp + kRight * 0.3f, {0.2f, -1, 0.7f}};
    // Each bean gives 3 offsets x 6 directions x 2 radii x 2 zone modes = 72 casts, so passing the
    // final count of 100 takes at least two beans.
    for (const Ref<Character> bean : Character::activeCharacters)
        for (const Vec3 offset : {Vec3(0, 0.5f, 0), Vec3(1.5f, 2, -1), Vec3(-2, 4, 3)})
            for (const Vec3 direction : directions)
                for (const float radius : {0.0f, 0.3f})
                    for (const auto zones : {Physics::Zones::Ignore, Physics::Zones::Include})
                        expectSame(bean->position + offset, radius, direction, zones);
    EXPECT_GT(hitCount, 100) << "the casts should mostly meet something";
}

}  // namespace
