/*
 * Compares the collider pairs touching in this step with those of the last, and tells the
 * components on both sides what began, goes on or ended. Report sorts the touches into one entry a
 * pair, and sends the exits of ended pairs before any enter or stay. TellBoth addresses each side
 * from its own point of view, and Tell reaches the collider's object and its body's. Since
 * callbacks may change the scene, liveness is looked up again along the way.
 */
#include "engine/physics/TouchReporter.h"

#include "engine/physics/Collision.h"

#include <algorithm>

namespace {

bool IsLive(Ref<Collider> collider) { return collider && collider->IsLive(); }

ColliderTouch Reversed(const ColliderTouch& touch) {
    return {touch.second, touch.first, touch.point, -touch.normal, touch.impulse};
}

}  // namespace

void TouchReporter::Report(std::span<const ColliderTouch> touches) {
    now_.clear();
    for (const ColliderTouch& found : touches) {
        if (!found.first || !found.second) continue;
        const ColliderTouch touch = found.first->Order() < found.second->Order() ? found : Reversed(found);
        now_.push_back({{touch.first->Order(), touch.second->Order()}, touch});
    }
    // Of the touches of one pair, the first of those that pushed hardest stands for it.
    std::ranges::stable_sort(now_, [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : a.second.impulse > b.second.impulse;
    });
    now_.erase(std::ranges::unique(now_, {}, &Touches::value_type::first).begin(), now_.end());

    const auto contains = [](const Touches& list, const Pair& pair) {
        return std::ranges::binary_search(list, pair, {}, &Touches::value_type::first);
    };
    std::swap(before_, touching_);
    touching_.clear();
    for (auto [pair, touch] : before_) {
        touch.impulse = 0;
        if (!contains(now_, pair)) TellBoth(touch, Phase::Exit);
    }
    for (const auto& [pair, touch] : now_) {
        const bool known = contains(before_, pair);
        const bool live = IsLive(touch.first) && IsLive(touch.second);
        // A known pair with a collider switched off stays listed but hears nothing, so its exit
        // can still come once the touch ends. A new one is left out, and so gets neither enter nor
        // exit.
        if (known || live) touching_.push_back({pair, touch});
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
        // Asked for each component, because the one before may have switched off this object or
        // destroyed the other collider.
        if (!component.Owner().IsActiveInHierarchy() || collision.collider.IsDestroyed()) return;
        if (kind_ == Kind::Contacts)
            (component.*kOfContacts[static_cast<int>(phase)])(collision);
        else
            (component.*kOfZones[static_cast<int>(phase)])(collision.collider);
    };
    const Rigidbody* body = own.AttachedBody();
    // Held by reference, which a std::function keeps without asking the heap.
    own.Owner().Notify(std::cref(call));
    // Skipped when the collider sits on the body's own object, whose components would otherwise
    // hear twice.
    if (body && &body->Owner() != &own.Owner()) body->Owner().Notify(std::cref(call));
}
