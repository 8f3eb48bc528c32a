#pragma once

#include "engine/effects/SpriteRenderer.h"

class Template;

/// A mark on whatever its object faces: a picture just above the surface, under every other see-through thing.
/// Its `tiling` and `offset` pick a cell of an atlas.
class Decal final : public SpriteRenderer {
public:
    float growTime = 0.15f;  ///< Seconds in which it spreads to its size, once activated.

    Decal() { sortingOrder = -100; }

    static void Describe(Fields<Decal>& fields);

    void OnActivated() override;

private:
    Mat4 ToWorld(const View& view) const override;

    float shownAt_ = 0;
};

/// Hands out decals, and takes back the oldest once it has as many out as it may.
class DecalPool {
public:
    static constexpr size_t kCapacity = 48;

    /// Made on first use, and kept for the whole run.
    static DecalPool& Named(std::string_view name);
    /// Takes back every decal of every pool.
    static void RemoveAll();

    /// An active copy of a template whose root has a Decal, for the caller to place.
    Decal& Request(const AssetRef<Template>& source);

private:
    struct Entry {
        Ref<Decal> decal;
        std::weak_ptr<Template> source;
    };

    std::deque<Entry> entries_;  ///< The longest unused first.
};
