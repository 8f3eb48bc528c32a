#pragma once

#include "core/Event.h"
#include "engine/resources/Data.h"
#include "engine/scene/Object.h"

class SceneObject;
struct Method;

/// An event whose listeners are described methods, chosen in data:
///
///     onClick: [Door.Open, {call: SceneObject.SetActive, on: Sparkle, with: true}]
///
/// Without `on`, the call goes to the nearest component of that class. Code may subscribe as well.
class Bindings {
public:
    /// Makes the authored calls in order, then tells the subscribers. A call whose target is gone is skipped.
    void operator()() const;
    [[nodiscard]] Subscription Subscribe(std::function<void()> listener) {
        return event_.Subscribe(std::move(listener));
    }

    bool HasCalls() const { return !calls_.empty(); }
    /// Whether one of the calls was written as this "Class.Method".
    bool Calls(std::string_view name) const;

    void ReadFrom(const Data& data, SceneObject* owner);

private:
    struct Call {
        Data name;
        Ref<Object> target;
        const Method* method;
        Data argument;
    };

    static Call ReadCall(const Data& data, SceneObject& owner);

    std::vector<Call> calls_;
    Ref<SceneObject> owner_;
    Event<> event_;
};
