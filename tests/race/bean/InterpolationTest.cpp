/*
 * Checks that an interpolated object is drawn between its last two physics steps, and that a
 * teleport leaves no slide behind.
 */
#include "engine/resources/Fields.h"
#include "race/bean/InterpolatedTransform.h"
#include "support/Launch.h"

namespace {

/// Moves a metre along x in each physics step, after its interpolation has put it back.
struct Stepper final : Component {
    // Each step adds one metre, so the count is also the x that the object has truly reached.
    int steps = 0;

    void PhysicsTick() override {
        Owner().SetPosition(Owner().Position() + kRight);
        ++steps;
    }
};

REGISTER_TYPE(Stepper);

using InterpolationTest = EngineTest;

TEST_F(InterpolationTest, AnObjectIsDrawnAStepBehindAndHalfwayBetweenStepsUntilItIsTeleported) {
    device.framesPerSecond = 100;  // Two frames to a step.
    Place("{InterpolationController: {}}");
    SceneObject& mover = Place("{InterpolatedTransform: {}, Stepper: {}}");
    const Stepper& stepper = mover.Get<Stepper>();
    RunFrames(5);

    std::set<float> behind;
    for (int frame = 0; frame < 8; ++frame) {
        const int before = stepper.steps;
        RunFrames(1);
        const bool stepped = stepper.steps > before;
        // After six steps it is drawn at 5 in a frame with a step, and at 5.5 in the frame after.
        EXPECT_NEAR(mover.Position().x, static_cast<float>(stepper.steps) - (stepped ? 1 : 0.5f), 0.01f)
            << "In a frame " << (stepped ? "with" : "without") << " a step";
        behind.insert(static_cast<float>(stepper.steps) - mover.Position().x);
    }
    EXPECT_GE(behind.size(), 2u) << "Both kinds of frame came";

    mover.SetPosition(Vec3(100, 0, 0));
    // Without this the next frames would blend from the old place near the origin towards 100.
    mover.Get<InterpolatedTransform>().ForgetPreviousTransforms();
    for (int frame = 0; frame < 4; ++frame, RunFrames(1)) EXPECT_GE(mover.Position().x, 100) << "Nothing slides back";
}

}  // namespace
