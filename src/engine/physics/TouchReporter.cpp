#include "engine/physics/TouchReporter.h"

#include "engine/physics/Collision.h"

namespace {

bool IsLive(Ref<Collider> collider) { return collider && collider->IsLive(); }

ColliderTouch Reversed(const ColliderTouch& touch) {
    return {touch.second, touch.first, touch.point, -touch.normal, touch.impulse};
}

}  // namespace

void TouchReporter::Report(std::span<const ColliderTouch> touches) {
    std::map<Pair, ColliderTouch> now;
    for (const ColliderTouch& found : touches) {
        if (!found.first || !found.second) continue;
        const ColliderTouch touch = found.first->Order() < found.second->Order() ? found : Reversed(found);
        const auto [entry, isNew] = now.try_emplace({touch.first->Order(), touch.second->Order()}, touch);
        if (touch.impulse > entry->second.impulse) entry->second = touch;
    }

    std::map<Pair, ColliderTouch> before = std::exchange(touching_, {});
    for (auto& [pair, touch] : before) {
        touch.impulse = 0;
        if (!now.contains(pair)) TellBoth(touch, Phase::Exit);
    }
    for (const auto& [pair, touch] : now) {
        const bool known = before.contains(pair);
        const bool live = IsLive(touch.first) && IsLive(touch.second);
        if (known || live) touching_.emplace_hint(touching_.end(), pair, touch);
        if (live) TellBoth(touch, known ? Phase::Stay : Phase::Enter);
    }
}

void TouchReporter::TellBoth(const ColliderTouch& touch, Phase phase) const {
    for (const ColliderTouch& side : {touch, Reversed(touch)})
        if (side.first && side.second)
            Tell(*side.first, {*side.second, side.second->AttachedBody(), side.point, side.normal, side.impulse},
                 phase);
}

void TouchReporter::Tell(Collider& own, const Collision& collision, Phase phase) const {
    static constexpr std::array kOfContacts{&Component::OnContactEnter, &Component::OnContactStay,
                                            &Component::OnContactExit};
    static constexpr std::array kOfZones{&Component::OnZoneEnter, &Component::OnZoneStay, &Component::OnZoneExit};

    const auto call = [&](Component& component) {
        if (!component.Owner().IsActiveInHierarchy() || collision.collider.IsDestroyed()) return;
        if (kind_ == Kind::Contacts)
            (component.*kOfContacts[static_cast<int>(phase)])(collision);
        else
            (component.*kOfZones[static_cast<int>(phase)])(collision.collider);
    };
    const Rigidbody* body = own.AttachedBody();
    own.Owner().Notify(call);
    if (body && &body->Owner() != &own.Owner()) body->Owner().Notify(call);
}
