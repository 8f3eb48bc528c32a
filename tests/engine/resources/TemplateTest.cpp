/*
 * Exercises templates on their way from YAML to placed scene objects: fields filled by name,
 * nested templates with overrides, references between objects, bound method calls, and the loading
 * and release of assets. Walker carries a field of each kind that the tests need, and Sprinter
 * derives from it. The fixture writes Pair.yaml before each test, which then loads, places or
 * nests it.
 */
#include "engine/resources/Template.h"

#include "engine/resources/Bindings.h"
#include "engine/resources/Fields.h"
#include "support/Launch.h"

#include <gmock/gmock.h>

namespace {

// The values have gaps and start below zero, so a member read by its name must get its real value
// and not its position in the list.
enum class Mood { Glum = -1, Calm, Wild = 1024 };

struct Stride {
    float length = 1;
    std::vector<Mood> moods;

    static void Describe(Fields<Stride>& fields) { FIELDS(length, moods); }
};

struct Walker : Component {
    float speed = 1;
    Color tint;
    Stride stride;
    Ref<SceneObject> goal;
    Ref<Walker> partner;
    AssetRef<Template> spawn;
    Bindings onArrive;
    // Set only by OnCreated, which tells an object that was placed from one that was merely peeked
    // at.
    bool created = false;

    static void Describe(Fields<Walker>& fields) {
        FIELDS(speed, tint, stride, goal, partner, spawn, onArrive);
        METHODS(Hurry, Halt);
    }
    void OnCreated() override { created = true; }
    void Hurry(float by) { speed += by; }
    void Halt() { speed = 0; }
};
struct Sprinter final : Walker {};

REGISTER_TYPE(Walker);
REGISTER_TYPE(Sprinter);

class Templates : public EngineTest {
public:
    Templates() {
        WriteResource("Pair.yaml", R"(
layer: Wall
Walker: {speed: 2, tint: coral/0.5, partner: Second, stride: {moods: [Glum, Wild]}}
children:
  - {name: Second, at: [0, 0, 3], Walker: {goal: Flag}}
  - {name: Flag, layer: Ground}
)");
    }
};

TEST_F(Templates, NestOverrideAndKeepTheirReferencesToThemselves) {
    SceneObject& root = Place(R"(
children:
  - {from: Pair}
  - from: Pair
    name: Quick
    at: [5, 0, 0]
    Sprinter: {speed: 9}
    set: {Second/Walker.speed: 4, Flag: {active: false, children: [{name: Pole}]}}
)");
    // This copy is given no name, so it goes by that of its template.
    const Walker& plain = root.FindChild("Pair")->Get<Walker>();
    // The Sprinter takes the place of the template's Walker and changes only the speed; the tint
    // and the moods, which the override leaves out, still come from Pair.
    const Walker& quick = root.FindChild("Quick")->Get<Sprinter>();

    EXPECT_EQ(plain.speed, 2);
    EXPECT_EQ(plain.partner->speed, 1);
    // Second names no layer, so it has the one of the root above it.
    EXPECT_EQ(plain.partner->Owner().Layer(), 12);
    EXPECT_EQ(quick.speed, 9);
    EXPECT_EQ(quick.tint, Color::Hex(0xFF5D6C, 0.5f));
    EXPECT_EQ(quick.stride.moods, (std::vector{Mood::Glum, Mood::Wild}));
    EXPECT_EQ(quick.partner->speed, 4);
    // Second lies at 0, 0, 3 within the template and Quick at 5, 0, 0, hence 5, 0, 3. The partner
    // is thus the Second of this copy and not that of its neighbour.
    EXPECT_EQ(quick.partner->Owner().Position(), Vec3(5, 0, 3));
    EXPECT_EQ(quick.partner->goal.Get(), root.FindChild("Quick/Flag"));
    // Pole is added by the override and is not switched off itself; it is inactive because Flag
    // above it is.
    EXPECT_FALSE(root.FindChild("Quick/Flag/Pole")->IsActiveInHierarchy());
}

TEST_F(Templates, BindingsCallTheNearestOrTheNamedTarget) {
    SceneObject& root = Place(R"(
from: Pair
set:
  Second/Walker.onArrive:
    - Walker.Halt
    - {call: Walker.Hurry, on: .., with: 3}
    - {call: SceneObject.SetActive, on: Flag, with: false}
)");
    const Walker& second = *root.Get<Walker>().partner;
    second.onArrive();

    // Halt names no target and so stops Second's own Walker, while `on: ..` sends Hurry to the
    // parent, whose speed goes from 2 to 5.
    EXPECT_EQ(second.speed, 0);
    EXPECT_EQ(root.Get<Walker>().speed, 5);
    EXPECT_FALSE(second.goal->IsActiveSelf());
    EXPECT_TRUE(second.onArrive.Calls("Walker.Hurry"));
}

TEST_F(Templates, PeekingCreatesNothingAndPlacingReadsNoFile) {
    const auto pair = Resources::Load<Template>("Pair");
    // From here on any new reading of the file would fail, so the steps below pass only with the
    // template already in memory.
    WriteResource("Pair.yaml", "[broken");
    EXPECT_EQ(pair->Peek().Get<Walker>().speed, 2);
    EXPECT_FALSE(pair->Peek().Get<Walker>().created);

    // The local pointer still uses the template, so the release spares it and the next load finds
    // it again.
    Resources::ReleaseUnused();
    EXPECT_TRUE(Resources::Load<Template>("Pair")->Place().Get<Walker>().created);
}

TEST_F(Templates, UnusedAssetsAreReleased) {
    // The result of the load is dropped at the end of this line, and the weak pointer holds
    // nothing, so it is Resources that keeps the template alive until the release.
    const std::weak_ptr<Template> pair = Resources::Load<Template>("Pair");
    EXPECT_FALSE(pair.expired());
    Resources::ReleaseUnused();
    EXPECT_TRUE(pair.expired());
}

TEST_F(Templates, WhatTheDestroyedHeldIsReleasedOnceTheyAreGone) {
    SceneObject& holder = Place("Walker: {spawn: Pair}");
    const std::weak_ptr<Template> pair = holder.Get<Walker>().spawn;
    holder.Destroy();
    // The release waits for the frame to pass: carried out at once, it would find the template
    // still held by the Walker and leave it.
    Resources::ReleaseUnusedAfterFrame();
    EXPECT_FALSE(pair.expired());  // The holder is only due to go.

    RunFrames(1);
    EXPECT_TRUE(pair.expired());
}

TEST_F(Templates, AFaultNamesItsFileAndLine) {
    const std::pair<const char*, const char*> faults[] = {
        {"colour: red", "no field 'colour'"},
        {"name: Again", "'name' is repeated"},
        {"Wlaker: {}", "unknown component"},
        {"Walker: {sped: 1}", "no field 'sped'"},
        {"Walker: {speed: fast}", "expected a number"},
        {"Walker: {stride: {moods: [Sad]}}", "no member 'Sad'"},
        {"Walker: {goal: Nowhere}", "no object 'Nowhere'"},
        {"Walker: {spawn: Missing}", "no Template 'Missing'"},
        {"Walker: {onArrive: Walker.Fly}", "not a described method"},
        {"Walker: {onArrive: Walker.Hurry}", "needs a `with`"},
        {"children: [{from: Pair, set: {Flag/Walker.speed: 1}}]", "'Flag' has no Walker"},
        {"children: [{from: Broken}]", "contains itself"},
        {"at: [1, 2]", "expected 3 numbers"},
        {"at: ]", ""},
    };
    for (const auto& [line, problem] : faults) {
        WriteResource("Broken.yaml", fmt::format("name: Broken\n{}\n", line));
        // Without this a template left from the case before could be served again in place of the
        // rewritten file.
        Resources::ReleaseUnused();
        // Some faults may show only when the objects are made, so the placing is inside the check
        // as well as the load.
        EXPECT_THAT([] { Resources::Load<Template>("Broken")->Place(); },
                    testing::ThrowsMessage<DataError>(
                        testing::AllOf(testing::StartsWith("Broken.yaml:2: "), testing::HasSubstr(problem))))
            << line;
    }
}

}  // namespace
