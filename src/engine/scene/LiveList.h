#pragma once

#include "engine/scene/Component.h"

#include <algorithm>

/// The live components that one system works through, in their Order.
/// A component adds itself in OnActivated, and drops out by itself once it is no longer live.
template <class T> class LiveList {
public:
    void Add(T& component) {
        // Newcomers wait for a pass, which may be long in coming: a list that is only drawn waits for as long as
        // nothing is drawn. Before the waiting room grows, those that have left meanwhile make way, and so do the
        // second places of those that left and came back.
        if (added_.size() == added_.capacity()) {
            std::erase_if(added_, &Entry::HasLeft);
            SortAndDedupe(added_);
            added_.reserve(2 * added_.size());  // So that making room stays rare however many wait.
        }
        added_.push_back({component.Order(), component});
    }
    bool HasNewcomers() const { return !added_.empty(); }

    /// `visit` may do anything to the scene. Components added meanwhile wait for the next pass.
    template <class Visit> void ForEach(Visit&& visit) {
        if (passes_ == 0) Tidy();
        const Pass pass(passes_);
        for (const Entry& entry : entries_) {
            T* component = entry.component.Get();
            if (component && component->IsLive())
                visit(*component);
            else
                hasDropouts_ = true;
        }
    }

private:
    struct Entry {
        int64_t order;
        Ref<T> component;

        static bool HasLeft(const Entry& entry) { return !entry.component || !entry.component->IsLive(); }
        static bool IsEarlier(const Entry& a, const Entry& b) { return a.order < b.order; }
        static bool IsSame(const Entry& a, const Entry& b) { return a.order == b.order; }
    };
    struct Pass {
        int& depth;
        explicit Pass(int& passes) : depth(++passes) {}
        ~Pass() { --depth; }
    };

    void Tidy() {
        if (std::exchange(hasDropouts_, false)) std::erase_if(entries_, &Entry::HasLeft);
        if (added_.empty()) return;

        SortAndDedupe(added_);
        const auto firstAdded = entries_.insert(entries_.end(), added_.begin(), added_.end());
        std::inplace_merge(entries_.begin(), firstAdded, entries_.end(), &Entry::IsEarlier);
        entries_.erase(std::unique(entries_.begin(), entries_.end(), &Entry::IsSame), entries_.end());
        added_.clear();
    }

    static void SortAndDedupe(std::vector<Entry>& entries) {
        std::sort(entries.begin(), entries.end(), &Entry::IsEarlier);
        entries.erase(std::unique(entries.begin(), entries.end(), &Entry::IsSame), entries.end());
    }

    std::vector<Entry> entries_;
    std::vector<Entry> added_;
    int passes_ = 0;
    bool hasDropouts_ = false;
};
