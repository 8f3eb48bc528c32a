/*
 * Samples the racers after each frame and adds up what happens to them during a round. The
 * constructor notes the racers active at that moment and subscribes Observe, which compares a
 * racer with its previous sample. Once a racer has a finish time it is no longer observed, so its
 * totals stay as they were on that frame.
 */
#include "RoundWatch.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "race/GameManager.h"

namespace {

bool IsInView(const Character& bean) {
    // Tests a point one unit above the bean's position; z must be positive because a point behind
    // the camera can also project into the 0 to 1 range.
    const Vec3 point = Camera::Main()->WorldToViewport(bean.position + kUp);
    return point.z > 0 && point.x > 0 && point.x < 1 && point.y > 0 && point.y < 1;
}

}  // namespace

RoundWatch::RoundWatch(Playtest& playtest) : startTime_(Time::Now()) {
    for (const Ref<Character> bean : Character::activeCharacters) racers.push_back({bean, bean->state});
    everyFrame_ = playtest.afterFrame.Subscribe([this] {
        for (Racer& racer : racers)
            if (!racer.finishSeconds) Observe(racer);
    });
}

void RoundWatch::Observe(Racer& racer) const {
    const Character& bean = *racer.bean;
    // Exchange stores the new state and returns the old one, so a stun of 30 frames counts once.
    if (std::exchange(racer.lastState, bean.state) != bean.state) {
        racer.stuns += bean.state == Character::State::Stunned;
        racer.deaths += bean.state == Character::State::Dead;
    }
    if (bean.hasFinished) racer.finishSeconds = Seconds();
    // Once the round is decided, the loser stands in the tin, far from the course.
    racer.leftTheWorld |= GameManager::state == GameManager::State::Gameplay && bean.state != Character::State::Dead &&
                          (bean.position.y < -20 || std::abs(bean.position.x) > 40);
    if (!OfPlayer().finishSeconds && IsInView(bean)) racer.secondsInView += Time::Delta();

    // Moving back counts too: from stallZ 10, a racer at 10.8 is still stalling, while 11.2 or 8.9
    // starts a new stall.
    if (std::abs(bean.position.z - racer.stallZ) > 1) {
        racer.stallStart = Seconds();
        racer.stallZ = bean.position.z;
    }
    racer.longestStall = std::max(racer.longestStall, Seconds() - racer.stallStart);
}

const RoundWatch::Racer& RoundWatch::OfPlayer() const {
    // The search result is dereferenced at once, so the player must have been active when the
    // watch was made.
    return *std::ranges::find_if(racers, [](const Racer& racer) { return racer.bean->isPlayer(); });
}

int RoundWatch::Finishers() const {
    return std::ranges::count_if(racers, [](const Racer& racer) { return racer.finishSeconds.has_value(); });
}
