/*
 * Checks that effects are reused from a fixed ring of copies, and that animation events reach
 * their listeners in the order of binding.
 */
#include "foundation/ManagersMaster.h"
#include "race/effects/AnimNotify.h"
#include "race/effects/AnimationEventRelay.h"
#include "race/effects/FXMaster.h"
#include "support/Game.h"

#include <set>

namespace {

class PooledEffectsTest : public GameTest {};

TEST_F(PooledEffectsTest, EachEmitRestartsTheNextCopyOfItsRingAndTheOldestOnceTheRingIsSpent) {
    StartAtHome();
    const auto pool = std::ranges::find(ManagersMaster::FXMaster()->pools, FXTypes::CollectedCoin, &FXPool::fXType);
    ASSERT_NE(pool, ManagersMaster::FXMaster()->pools.end());

    std::vector<SceneObject*> emitted;
    // Emits one more than the pool holds: with a poolSize of 3, the fourth effect must be the
    // first copy again.
    for (int i = 0; i <= pool->poolSize; ++i) {
        emitted.push_back(FXMaster::EmitFX(FXTypes::CollectedCoin, Vec3(i, 0, 0)));
        ASSERT_TRUE(emitted.back() && emitted.back()->IsActiveSelf());
        EXPECT_EQ(emitted.back()->Position(), Vec3(i, 0, 0));
    }
    // The last one is left out because it repeats the first, so all the others must differ.
    EXPECT_EQ(std::set(emitted.begin(), emitted.end() - 1).size(), static_cast<size_t>(pool->poolSize));
    EXPECT_EQ(emitted.front(), emitted.back());
    EXPECT_EQ(emitted.back()->Parent(), &ManagersMaster::FXMaster()->Owner());

    EXPECT_EQ(FXMaster::EmitFX(FXTypes::None, Vec3(0)), nullptr);
}

TEST_F(PooledEffectsTest, AnimationEventsReachTheirListenersInOrderAndAStrayIndexIsReported) {
    StartAtHome();
    std::string heard;
    AnimNotify& notify = Place("{AnimNotify: {}}").Get<AnimNotify>();
    Subscription first = notify.BindListener("Land", [&] { heard += '1'; });
    const Subscription second = notify.BindListener("Land", [&] { heard += '2'; });
    notify.Notify("Land");
    notify.Notify("Nothing");
    AnimNotify::UnbindListener(first);
    notify.Notify("Land");
    // The first Land gives "12". After the first listener is unbound, the second adds only "2",
    // and the name without listeners adds nothing.
    EXPECT_EQ(heard, "122");

    AnimationEventRelay& relay = Place("{AnimationEventRelay: {eventRelays: [[]]}}").Get<AnimationEventRelay>();
    std::vector<int> triggered;
    relay.onTriggered = [&](int index) { triggered.push_back(index); };
    relay.RelayEvent(0);
    relay.RelayEvent(1);
    // There is a single relay, so index 1 is out of range. It brings a warning, but onTriggered
    // still hears of it.
    EXPECT_EQ(triggered, (std::vector{0, 1}));
    EXPECT_EQ(TakeWarnings(), std::vector<std::string>{"Event Relay index [1] out of range!"});
}

}  // namespace
