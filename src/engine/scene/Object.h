#pragma once

#include <cstdint>
#include <memory>
#include <typeinfo>
#include <vector>

class Object;
struct Type;

namespace detail {

struct ObjectSlot {
    Object* object = nullptr;
    uint32_t generation = 1;
};
[[clang::no_destroy]] inline constinit std::vector<ObjectSlot> objectSlots;

[[noreturn]] void ThrowAbsent(const std::type_info& type);

}  // namespace detail

/// Anything that lives in the scene: a scene object or a component. Keep a Ref to one, never a pointer.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    /// Destroys it at the end of this frame, or of the first frame after `delay` seconds of game time.
    void Destroy(float delay = 0);
    /// Destroys it before returning. Its memory lasts to the end of the frame, so a callback may destroy its own
    /// object.
    void DestroyNow();
    /// True from the moment its destruction begins.
    bool IsDestroyed() const { return destroyed_; }

    /// Carries out the destructions that are due. The end of every frame does this.
    static void DestroyDue();

protected:
    Object();

    /// Says its goodbyes and leaves the scene, ending with Release.
    virtual void Dismantle() = 0;
    /// From here on every Ref to it reads as absent.
    void Release();

    bool destroyed_ = false;

private:
    template <class> friend class Ref;

    uint32_t index_;
    uint32_t generation_;
};

/// A reference that outlives its object safely: a destroyed object reads as absent, and using an absent one throws.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) {
        if (const Object* base = object) index_ = base->index_, generation_ = base->generation_;
    }
    Ref(T& object) : Ref(&object) {}
    template <class Derived>
        requires(!std::is_same_v<Derived, T> && std::is_convertible_v<Derived*, T*>)
    Ref(const Ref<Derived>& other) : Ref(other.Get()) {}

    /// Null when absent.
    T* Get() const { return static_cast<T*>(Resolve()); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* object = Get();
        if (!object) detail::ThrowAbsent(typeid(T));
        return *object;
    }
    explicit operator bool() const { return Resolve(); }

    /// All absent references are equal.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Resolve() == b.Resolve(); }

private:
    Object* Resolve() const {
        if (generation_ == 0) return nullptr;
        const detail::ObjectSlot& slot = detail::objectSlots[index_];
        return slot.generation == generation_ ? slot.object : nullptr;
    }

    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};
