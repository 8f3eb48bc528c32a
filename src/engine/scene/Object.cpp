/*
 * Gives each object a slot and a generation, by which a Ref tells whether its object still exists.
 * Destroy queues, DestroyNow dismantles, Release retires the slot, and DestroyDue frees the
 * memory.
 */
#include "engine/scene/Object.h"

#include "engine/resources/Type.h"
#include "engine/scene/Time.h"

#include <algorithm>
#include <fmt/format.h>
#include <stdexcept>

namespace {

struct Doomed {
    Ref<Object> object;
    float time;
};

[[clang::no_destroy]] std::vector<uint32_t> freeSlots;
[[clang::no_destroy]] std::vector<Doomed> doomed;
[[clang::no_destroy]] std::vector<std::unique_ptr<Object>> released;

}  // namespace

void detail::ThrowAbsent(const std::type_info& type) {
    throw std::runtime_error(fmt::format("Used a reference to a {} that is absent", PlainName(type)));
}

Object::Object() {
    if (freeSlots.empty()) {
        // The size before growing is the index of the slot about to be added.
        freeSlots.push_back(detail::objectSlots.size());
        detail::objectSlots.emplace_back();
    }
    index_ = freeSlots.back();
    freeSlots.pop_back();
    detail::objectSlots[index_].object = this;
    generation_ = detail::objectSlots[index_].generation;
}

void Object::Destroy(float delay) {
    // Without a delay it is due whichever clock is current, the frame's or the physics step's.
    if (!destroyed_) doomed.push_back({this, delay > 0 ? Time::Now() + delay : 0});
}

void Object::DestroyNow() {
    // Marked first, so a nested call during Dismantle does nothing.
    if (!std::exchange(destroyed_, true)) Dismantle();
}

void Object::Release() {
    detail::ObjectSlot& slot = detail::objectSlots[index_];
    // A second release would list the slot twice and delete the object twice.
    if (slot.generation != generation_) return;
    destroyed_ = true;
    // With the generation raised from 1 to 2, old Refs holding 1 stay absent even after the slot
    // is reused.
    slot = {nullptr, generation_ + 1};
    freeSlots.push_back(index_);
    released.emplace_back(this);
}

void Object::DestroyDue() {
    // The entry is copied because DestroyNow may grow the vector and move its elements.
    for (size_t i = 0; i < doomed.size(); ++i)  // Grows as the dying take others with them.
        if (const Doomed next = doomed[i]; next.object && next.time <= Time::Now()) next.object->DestroyNow();
    std::erase_if(doomed, [](const Doomed& entry) { return !entry.object; });
    while (!released.empty()) std::exchange(released, {}).clear();
}
