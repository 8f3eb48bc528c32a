/*
 * Pins down the life of scene objects and components: the order of their callbacks, and what
 * happens when one is hidden, destroyed, moved to another parent or replaced with its scene, even
 * from inside a callback. Probe writes each callback into a static diary, which outlives the
 * objects and is compared as one line of text. A reaction registered under an entry runs within
 * that very callback. Listener does the like for methods that are called by name.
 */
#include "engine/resources/Fields.h"
#include "engine/scene/Scene.h"
#include "support/Launch.h"

#include <gmock/gmock.h>
#include <numeric>

namespace {

/// Writes its callbacks into a diary, as "name.callback", and may be given something to do once in each.
struct Probe : Component {
    static inline std::vector<std::string> diary;
    // The key is a whole diary entry, such as "a.tick", so a reaction is tied to one object and
    // one callback.
    static inline std::map<std::string, std::function<void(Probe&)>> reactions;

    void Note(std::string_view callback) {
        const std::string entry = fmt::format("{}.{}", Owner().name, callback);
        diary.push_back(entry);
        // The reaction is taken out of the map before it runs, so it cannot set itself off again
        // when it causes the same callback, and it may change the map freely. It may also destroy
        // this probe, so nothing here touches the probe afterwards.
        if (const auto reaction = reactions.extract(entry)) reaction.mapped()(*this);
    }

    void OnCreated() override { Note("created"); }
    void OnActivated() override { Note("on"); }
    void OnFirstFrame() override { Note("first"); }
    void OnDeactivated() override { Note("off"); }
    void OnDestroyed() override { Note("destroyed"); }
    void Tick() override { Note("tick"); }
    void OnAppPaused(bool paused) override { Note(paused ? "paused" : "resumed"); }
};

struct EarlyProbe final : Probe {
    // A lower priority comes earlier, so these probes go before the plain ones whatever the order
    // of creation.
    static void Describe(Fields<EarlyProbe>& fields) { fields.Priority(-1); }
    void PhysicsTick() override { Note("step"); }
    void LateTick() override { Note("late"); }
};

/// Answers a method by name, as bindings and animation events call one, and may be told to bring another along or to
/// leave as it answers.
struct Listener final : Component {
    // What Hear does once it has noted its id. Anything but Stays holds for a single call.
    enum class Then { Stays, BringsAnother, Leaves };
    static inline std::vector<int> heard;
    int id = 0;
    Then then = Then::Stays;

    static void Describe(Fields<Listener>& fields) {
        FIELDS(id);
        METHODS(Hear);
    }
    void Hear() {
        heard.push_back(id);
        // Reset before acting, so that the next call finds Stays. The destruction stands last, as
        // no member may be used after it.
        const Then now = std::exchange(then, Then::Stays);
        // The id of -1 belongs to none of the listeners that the test numbers from 0, so a
        // newcomer is easy to tell in the list.
        if (now == Then::BringsAnother) Owner().Add<Listener>([](Listener& other) { other.id = -1; });
        if (now == Then::Leaves) DestroyNow();
    }
};

REGISTER_TYPE(Probe);
REGISTER_TYPE(EarlyProbe);
REGISTER_TYPE(Listener);

// Empties the diary as it reads it, so each call tells only what has happened since the one
// before.
std::string TakeDiary() { return fmt::format("{}", fmt::join(std::exchange(Probe::diary, {}), " ")); }

constexpr const char* kPair = "{name: a, Probe: {}, children: [{name: b, Probe: {}}]}";

using Life = EngineTest;

TEST_F(Life, CallbacksComeByStepThenPriorityThenCreation) {
    // At this rate the frame below holds exactly one physics step, hence a single b.step.
    device.framesPerSecond = 50;
    Place("{name: a, Probe: {}, children: [{name: b, EarlyProbe: {}}]}");
    // The child comes before its parent here because of its priority of -1; between equals the
    // parent, made first, would lead.
    EXPECT_EQ(TakeDiary(), "b.created a.created b.on a.on");
    RunFrames(1);
    EXPECT_EQ(TakeDiary(), "b.first a.first b.step b.tick a.tick b.late");

    device.Send(PauseEvent{true});
    RunFrames(5);
    // Five frames go by without a tick, as the pause stops them all.
    EXPECT_EQ(TakeDiary(), "b.paused a.paused");
}

TEST_F(Life, AHiddenParentDelaysActivationAndAnInactiveObjectItsCreationToo) {
    SceneObject& hidden = Place("active: false");
    SceneObject& a = Place("{name: a, Probe: {}, children: [{name: b, active: false, Probe: {}}]}", &hidden);
    // The hidden parent only holds back a's activation, whereas b is inactive itself and so is not
    // even created.
    EXPECT_EQ(TakeDiary(), "a.created");
    hidden.SetActive(true);
    EXPECT_EQ(TakeDiary(), "a.on");
    // This switches off one component and not its object, so b can still come to life beneath it.
    a.Get<Probe>().SetEnabled(false);
    a.FindChild("b")->SetActive(true);
    RunFrames(1);
    EXPECT_EQ(TakeDiary(), "a.off b.created b.on b.first b.tick");
}

TEST_F(Life, AnythingMayBeDestroyedOrSwitchedFromInsideACallback) {
    // Takes the whole pair from either end: b leads to its parent a, and a, which has no parent,
    // stands for itself.
    const auto destroyAll = [](Probe& probe) { (probe.Owner().Parent() ?: &probe.Owner())->DestroyNow(); };
    const auto hide = [](Probe& probe) { probe.Owner().SetActive(false); };
    // Off and on again brings a second pair of callbacks but no second "first", which comes once
    // in a life.
    const auto blink = [](Probe& probe) { probe.Owner().SetActive(false), probe.Owner().SetActive(true); };
    const auto destroyComponent = [](Probe& probe) { probe.DestroyNow(); };
    // The rule behind the expected diaries is that "off" comes only after "on", and "destroyed"
    // only after "created". When a is hidden in a.created, for example, it is never on and so
    // never off, and b, which was not created yet, leaves no entry at all.
    const struct {
        const char* when;
        std::function<void(Probe&)> action;
        const char* diary;
    } cases[] = {
        {"a.created", destroyAll, "a.created a.destroyed"},
        {"a.created", hide, "a.created a.destroyed"},
        {"a.on", hide, "a.created b.created a.on a.off a.destroyed b.destroyed"},
        {"a.first", destroyAll, "a.created b.created a.on b.on a.first a.off b.off a.destroyed b.destroyed"},
        {"a.tick", destroyAll,
         "a.created b.created a.on b.on a.first b.first a.tick a.off b.off a.destroyed b.destroyed"},
        {"a.first", destroyComponent,
         "a.created b.created a.on b.on a.first a.off a.destroyed b.first b.tick b.off b.destroyed"},
        {"b.first", blink,
         "a.created b.created a.on b.on a.first b.first b.off b.on a.tick b.tick a.off b.off a.destroyed b.destroyed"},
        {"b.destroyed", destroyAll,
         "a.created b.created a.on b.on a.first b.first a.tick b.tick a.off b.off a.destroyed b.destroyed"},
    };
    for (const auto& [when, action, diary] : cases) {
        // Registered before the pair is placed, because "created" and "on" already come during the
        // placing.
        Probe::reactions[when] = action;
        // Several of the actions destroy the pair before the frame is over, so it is held by a
        // reference that can be tested, and only a survivor is destroyed by hand.
        const Ref<SceneObject> pair = Place(kPair);
        RunFrames(1);
        if (pair) pair->DestroyNow();
        EXPECT_EQ(TakeDiary(), diary) << when;
        EXPECT_TRUE(Scene::Roots().empty());
    }
}

TEST_F(Life, AChildMayDestroyItsParentAsItDies) {
    const Ref<SceneObject> a = Place(kPair);
    TakeDiary();
    // Begins the parent's destruction while that of the child is still under way. Both must
    // finish, with each callback coming once.
    Probe::reactions["b.off"] = [&](Probe&) { a->DestroyNow(); };
    a->FindChild("b")->DestroyNow();
    RunFrames(1);
    EXPECT_EQ(TakeDiary(), "b.off a.off a.destroyed b.destroyed");
    EXPECT_FALSE(a);
}

TEST_F(Life, AStaleReferenceIsAbsentAndUsingItIsLoggedWhilePlayGoesOn) {
    const Ref<SceneObject> doomed = SceneObject::Make("doomed");
    // Due after half a second, so the object is still there after 0.4 seconds and gone after 0.6.
    doomed->Destroy(0.5f);
    RunSeconds(0.4f);
    EXPECT_TRUE(doomed);
    RunSeconds(0.2f);
    Place(kPair);  // Takes over the freed slot.
    // A new object in the same slot must not bring the old reference back to life.
    EXPECT_FALSE(doomed);

    // The error is logged and goes no further than a's callback, so b still ticks in the same
    // frame.
    Probe::reactions["a.tick"] = [&](Probe&) { doomed->SetActive(false); };
    RunFrames(1);
    EXPECT_THAT(TakeDiary(), testing::EndsWith("a.tick b.tick"));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("SceneObject that is absent")));
}

TEST_F(Life, ReparentingKeepsTheWorldPoseAndFollowsTheNewParent) {
    SceneObject& parent = Place("{at: [1, 2, 3], turn: [0, 90, 0], scale: 2}");
    SceneObject& child = Place("at: [5, 0, 0]");
    child.SetParent(&parent);
    EXPECT_LT(glm::distance(child.Position(), Vec3(5, 0, 0)), 1e-4f);
    // The parent is scaled by 2, so the child needs a local scale of a half to keep its size in
    // the world.
    EXPECT_EQ(child.LocalScale(), Vec3(0.5f));

    const uint32_t version = child.PoseVersion();
    // Raises the parent from 2 to 12, which takes the child from 0 to 10 and must also change its
    // pose version.
    parent.SetPosition({1, 12, 3});
    EXPECT_NE(child.PoseVersion(), version);
    EXPECT_NEAR(child.Position().y, 10, 1e-4f);
    // A parent below its own child would close a loop, so this is refused.
    EXPECT_THROW(parent.SetParent(&child), std::runtime_error);
}

// One that a call adds waits for the next, and one that leaves takes no others with it: a few or a crowd, every
// other one hears once, in order.
TEST_F(Life, AMethodCalledByNameReachesEachComponentOnceWhileTheyComeAndGo) {
    for (const int count : {2, 16, 17, 40}) {
        SceneObject& object = Place("{}");
        std::vector<Listener*> listeners;
        for (int id = 0; id < count; ++id)
            listeners.push_back(&object.Add<Listener>([&](Listener& listener) { listener.id = id; }));
        listeners[0]->then = Listener::Then::BringsAnother;
        listeners[1]->then = Listener::Then::Leaves;

        Listener::heard.clear();
        EXPECT_TRUE(object.CallMethod("Hear", {}));
        // Listener 1 is still expected, since it leaves only after answering, while the newcomer
        // is not, since the call that added it was already on its way.
        std::vector<int> everyone(count);
        std::iota(everyone.begin(), everyone.end(), 0);
        EXPECT_EQ(Listener::heard, everyone) << count;

        Listener::heard.clear();
        object.CallMethod("Hear", {});
        // The second call misses the one that left and ends with the newcomer: for a count of 2
        // the ids go from 0, 1 to 0, -1.
        everyone.erase(everyone.begin() + 1);
        everyone.push_back(-1);
        EXPECT_EQ(Listener::heard, everyone) << count;
        // The result tells whether anything answered to the name.
        EXPECT_FALSE(object.CallMethod("Whistle", {}));
        object.DestroyNow();
    }
}

TEST_F(LaunchTest, ASceneLoadsOverFramesAndReplacesAllButWhatIsKept) {
    // Scenes are loaded by their place in this list, so index 1 below means Second.
    WriteResource("Settings/Application.yaml", "scenes: [First, Second]");
    WriteResource("First.yaml", "{keep: true, Probe: {}}");
    WriteResource("Second.yaml", "Probe: {}");
    StartGame();
    const Ref<SceneObject> stray = SceneObject::Make("stray");
    // The routine runs on the kept object, as one on an object that the load removes would end
    // with it.
    const RoutineHandle loading = Scene::Roots()[0]->Get<Probe>().StartRoutine(Scene::LoadAsync(1));
    // The old objects stay while the load is under way, so the stray is still there after one
    // frame.
    RunFrames(1);
    EXPECT_TRUE(stray);
    ASSERT_TRUE(RunUntil([&] { return !loading.IsRunning(); }, 1));
    EXPECT_FALSE(stray);
    EXPECT_THAT(TakeDiary(), testing::EndsWith("Second.first First.tick Second.tick"));
}

}  // namespace
