/*
 * Draws marks slightly off a surface and reuses them through named pools. A request switches a
 * decal on, which restarts its growth, and leaves it to the caller to place.
 */
#include "engine/effects/Decal.h"

#include "engine/resources/Fields.h"
#include "engine/resources/Template.h"
#include "engine/scene/Time.h"

REGISTER_TYPE(Decal);

namespace {

constexpr float kLift = 0.015f;

std::map<std::string, DecalPool, std::less<>> pools;

}  // namespace

void Decal::Describe(Fields<Decal>& fields) {
    fields.Inherit<SpriteRenderer>();
    FIELDS(growTime);
}

void Decal::OnActivated() {
    SpriteRenderer::OnActivated();
    shownAt_ = Time::Now();
}

Mat4 Decal::ToWorld(const View&) const {
    // Falls from 1 to 0, so the scale starts at 0.3, is 0.825 halfway and ends at 1. No grow time
    // means full size at once, without dividing by zero.
    const float left = growTime > 0 ? 1 - Clamp01((Time::Now() - shownAt_) / growTime) : 0;
    return Compose(Owner().Position() - Owner().Forward() * kLift, Owner().Rotation(),
                   Owner().WorldScale() * (1 - 0.7f * left * left));
}

DecalPool& DecalPool::Named(std::string_view name) { return pools[std::string(name)]; }

void DecalPool::RemoveAll() {
    for (auto& [name, pool] : pools)
        for (const Entry& entry : pool.entries_)
            if (entry.decal) entry.decal->Owner().SetActive(false);
}

Decal& DecalPool::Request(const AssetRef<Template>& source) {
    // Destroyed decals go first, because the front entry is dereferenced below.
    std::erase_if(entries_, [](const Entry& entry) { return !entry.decal; });
    Ref<Decal> decal;
    if (!entries_.empty() && (entries_.size() >= kCapacity || !entries_.front().decal->Owner().IsActiveSelf())) {
        const Entry oldest = entries_.front();
        entries_.pop_front();
        // Switching it off first makes the later SetActive(true) a real activation, so a decal
        // that was still showing grows anew.
        oldest.decal->Owner().SetActive(false);
        // Only a copy of the same template can be reused. The weak reference keeps no template
        // alive, and one that is gone matches no live source.
        if (oldest.source.lock() == source)
            decal = oldest.decal;
        else
            oldest.decal->Owner().Destroy();
    }
    if (!decal) decal = source->Place().Get<Decal>();
    decal->Owner().SetActive(true);
    entries_.push_back({decal, source});
    return *decal;
}
