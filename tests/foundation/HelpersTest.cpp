/*
 * Pins down the general helpers with worked values: time as text, smoothing and falloff, searches
 * through a hierarchy, destruction that remembers its caller, and a constraint blending two poses.
 * The text and maths cases are plain calls. The others place small hierarchies, and the
 * destruction test runs a frame because the object only goes away then.
 */
#include "foundation/Helpers.h"

#include "foundation/NB_ParentConstraint.h"
#include "foundation/PerformBehavioursWithStackTrace.h"
#include "support/Launch.h"

#include <gmock/gmock.h>

namespace {

using HelpersTest = EngineTest;

TEST_F(HelpersTest, TimesAsText) {
    // The two largest units are shown: 26 hours become 1 day 2 hours, and 249 seconds become 4
    // minutes 9 seconds. Negative time is shown as zero.
    const std::pair<double, std::string> cases[] = {
        {26 * 3600, " 1D  2H"}, {125 * 60, "02h 05m"}, {249, "04m 09s"}, {9, "09s"}, {-75, "00s"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(Helpers::TimeToDynamicString(TimeSpan::FromSeconds(seconds)), text);
    EXPECT_EQ(Helpers::TimeToDisplayString(TimeSpan::FromMinutes(303)), " 5: 3H");
    EXPECT_EQ(Helpers::TimeToDigitalOutputString(TimeSpan::FromMinutes(1590)), " 1D  2H : 30M");
    // Seconds are dropped, so 61 of them show as one minute.
    EXPECT_EQ(Helpers::TimeToDigitalOutputString(TimeSpan::FromSeconds(61)), " 0H    1M");
    EXPECT_EQ(Helpers::TimeToString(*Helpers::StringToTime("2021-07-09-04-05-06"), "dd/MM/yyyy HH:mm:ss"),
              "09/07/2021 04:05:06");
    // There is no month 13, so parsing gives nothing instead of rolling over into the next year.
    EXPECT_EQ(Helpers::StringToTime("2021-13-09-04-05-06"), std::nullopt);
}

TEST_F(HelpersTest, SmoothingAndFalloff) {
    // Half of the gap closes per unit of time, so after 2 units a quarter of the 10 is left,
    // giving 7.5.
    EXPECT_FLOAT_EQ(Helpers::ExponentialDecayLerp(0.0f, 10.0f, 2, 0.5f), 7.5f);
    // The short way from 350 to 10 passes through 0, where a plain blend would give 180.
    // DeltaAngle accepts 0 and 360 alike.
    EXPECT_NEAR(DeltaAngle(0, Helpers::ExponentialDecayLerpAngle(350, 10, 1, 0.5f)), 0, 1e-3);
    // A third of the quarter turn is 30 degrees, whose sine is 0.5.
    EXPECT_NEAR(Helpers::Slerp({1, 0}, {0, 1}, 1 / 3.0f).y, 0.5f, 1e-5);
    EXPECT_FLOAT_EQ(Helpers::Attenuation_RadiusFalloff(2, 0, Vec3(0), {2, 0, 0}), 0.25f);
    EXPECT_EQ(Helpers::Attenuation_InnerOuterRadiusFalloff(3, 1, 0.3f, Vec3(0), {3, 0, 0}), 0);
}

TEST_F(HelpersTest, SearchesBreadthFirstAndSparesIgnoredObjects) {
    SceneObject& root = Place("{name: Root, children: [{name: Arm, children: [{name: Hand}]}, {name: Hand}]}");
    SceneObject& arm = *root.Children()[0];
    // A depth-first search would go into Arm first and return /Root/Arm/Hand.
    EXPECT_EQ(Helpers::GetObjectPath(*Helpers::FindChildRecursive(root, "Hand")), "/Root/Hand");

    const Ref<SceneObject> ignored[] = {arm};
    Helpers::SetLayerRecursively(root, 9, false, ignored);
    // Passing false leaves the root as it was. An ignored object keeps its layer, but its children
    // are still changed.
    EXPECT_THAT((std::array{root.Layer(), arm.Layer(), arm.Children()[0]->Layer()}), testing::ElementsAre(0, 0, 9));
}

TEST_F(HelpersTest, ADestroyedObjectCanNameItsDestroyer) {
    const Ref<SceneObject> doomed = Place("{Framerate: {}}");
    // Kept as a raw pointer, since it is the key under which the trace is found after the
    // destruction.
    const Component* component = doomed->Components()[0];
    EXPECT_EQ(PerformBehavioursWithStackTrace::GetDestroyedStackTrace(component), "");
    PerformBehavioursWithStackTrace::Destroy(doomed);
    EXPECT_THAT(PerformBehavioursWithStackTrace::GetDestroyedStackTrace(component),
                testing::HasSubstr("testing::Test::Run"));
    RunFrames(1);
    EXPECT_FALSE(doomed);
    // The reference is empty by now, and destroying through it has to pass quietly.
    PerformBehavioursWithStackTrace::Destroy(doomed);
}

TEST_F(HelpersTest, AParentConstraintHoldsItsObjectBetweenTwoOthersTheShortWayRound) {
    SceneObject& parent = Place("{name: Parent}");
    SceneObject& target = Place("{name: Target}");
    // Made a child of the parent, so weight 0 means the parent's own pose.
    SceneObject& held = Place("{NB_ParentConstraint: {}}", &parent);
    parent.SetPose(Vec3(0), FromEuler({0, 350, 0}));
    target.SetPose({2, 4, 0}, FromEuler({0, 10, 0}));
    NB_ParentConstraint& constraint = held.Get<NB_ParentConstraint>();
    constraint.targetParent = &target;

    // Halfway between yaw 350 and 10 is 0 by the short way, not 180.
    for (const auto [weight, position, yaw] :
         {std::tuple(0.0f, Vec3(0), 350.0f), {1.0f, Vec3(2, 4, 0), 10.0f}, {0.5f, Vec3(1, 2, 0), 0.0f}}) {
        constraint.weight = weight;
        constraint.UpdateConstraint();
        EXPECT_NEAR(glm::distance(held.Position(), position), 0, 1e-4f) << weight;
        EXPECT_NEAR(DeltaAngle(held.Euler().y, yaw), 0, 1e-2f) << weight;
    }
}

}  // namespace
