/*
 * Pins down the conventions of the core maths, curves, dates, random streams and events with small
 * worked cases. Each test stands alone and needs no engine. Other code leans on these conventions,
 * so a changed expectation here means changed behaviour elsewhere.
 */
#include "core/Curve.h"
#include "core/DateTime.h"
#include "core/Event.h"
#include "core/Random.h"

#include <gtest/gtest.h>

namespace {

// Prints `a` alone on failure, so pass the computed value first.
void ExpectNear(Vec3 a, Vec3 b) { EXPECT_LT(glm::distance(a, b), 1e-3f) << a.x << ' ' << a.y << ' ' << a.z; }

TEST(Math, RotationsAreLeftHandedAndApplyZThenXThenY) {
    ExpectNear(FromEuler({0, 90, 0}) * kForward, kRight);
    ExpectNear(FromEuler({90, 0, 0}) * kForward, -kUp);
    // Z takes right to up, X takes up to forward, and Y takes forward back to right. Another order
    // ends elsewhere.
    ExpectNear(FromEuler({90, 90, 90}) * kRight, kRight);
    ExpectNear(LookRotation({1, 0, 0}) * kRight, -kForward);
    ExpectNear(LookRotation(kUp) * kForward, kUp);
    // At a pitch of 90, yaw and roll turn about the same axis, so many triples fit; the one with
    // no roll is expected.
    for (const Vec3 angles : {Vec3(10, 200, 350), Vec3(300, 45, 120), Vec3(90, 30, 0)})
        ExpectNear(ToEuler(FromEuler(angles)), angles);
    // The short way from 350 to 10 is 20 degrees, a quarter of which is 5.
    EXPECT_FLOAT_EQ(LerpAngle(350, 10, 0.25f), 355);
}

TEST(Math, VectorsSlerpAlongAnArcAboutTheOrigin) {
    const float half = std::sqrt(0.5f);
    // Direction and length blend separately: half way between lengths 2 and 4 is 3.
    ExpectNear(Slerp(Vec3(2, 0, 0), Vec3(0, 0, 4), 0.5f), Vec3(half, 0, half) * 3.0f);
    const Vec3 halfTurn = Slerp(Vec3(1, 0, 0), Vec3(-1, 0, 0), 0.5f);  // Either way round.
    EXPECT_NEAR(halfTurn.x, 0, 1e-4f);
    EXPECT_NEAR(glm::length(halfTurn), 1, 1e-4f);
    // Zero has no direction, so the blend is straight.
    ExpectNear(Slerp(Vec3(0), Vec3(0, 2, 0), 0.25f), Vec3(0, 0.5f, 0));
    ExpectNear(Slerp(Vec3(1, 2, 3), Vec3(4, 5, 6), 2), Vec3(4, 5, 6));
}

TEST(Curves, FollowTheirTangentsAndTheirEnds) {
    Curve curve{{{1, 0, 0, 0}, {3, 8, 0, 0}}};
    // A quarter of the way along, with flat tangents: 8 * (3 * 0.25² - 2 * 0.25³) = 1.25.
    EXPECT_FLOAT_EQ(curve.Evaluate(1.5f), 1.25f);
    EXPECT_FLOAT_EQ(curve.Evaluate(3.5f), 8);
    curve.wrap = Curve::Wrap::Loop;
    EXPECT_FLOAT_EQ(curve.Evaluate(-0.5f), 1.25f);
    curve.wrap = Curve::Wrap::PingPong;
    // Half a unit past the end reflects to 2.5.
    EXPECT_FLOAT_EQ(curve.Evaluate(3.5f), 6.75f);
}

TEST(Dates, ReadAndWriteTheirTextForm) {
    EXPECT_EQ(DateTime::ParseIso("1970-01-01"), DateTime::UnixEpoch());
    EXPECT_EQ(DateTime::ParseIso("2024-03-01T00:30:00.25+01:00")->ToIso(), "2024-02-29T23:30:00.25Z");
    // Overflow stops at the last representable instant.
    EXPECT_EQ((DateTime{} + TimeSpan::FromDays(1e30)).ToIso(), "9999-12-31T23:59:59.9999999Z");
    for (const char* bad : {"", "2023-02-29", "2024-01-01T24:00:00", "2024-01-01T00:00:00 UTC", "0000-01-01"})
        EXPECT_FALSE(DateTime::ParseIso(bad)) << bad;
}

TEST(RandomStreams, RepeatAndCoverTheirRange) {
    RandomStream first(7), second(7);
    EXPECT_EQ(first.Guid(), second.Guid());
    EXPECT_NE(first.Guid(), first.Guid());
    std::set<int> drawn;
    // The upper bound is excluded.
    for (int i = 0; i < 100; ++i) drawn.insert(first.Range(-1, 2));
    EXPECT_EQ(drawn, (std::set{-1, 0, 1}));
}

TEST(Events, MayBeChangedFromInsideAListener) {
    Event<> event;
    std::string heard;
    Subscription first, second, third;
    first = event.Subscribe([&] {
        // Drops the running listener and one still waiting, so 'b' is not heard. The listener
        // added next waits for the second call.
        first = second = {};
        third = event.Subscribe([&] { heard += 'c'; });
        heard += 'a';
    });
    second = event.Subscribe([&] { heard += 'b'; });
    event();
    event();
    EXPECT_EQ(heard, "ac");
}

}  // namespace
