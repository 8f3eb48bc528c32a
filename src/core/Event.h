#pragma once

#include <functional>
#include <memory>
#include <vector>

/// Keeps a listener subscribed. Dropping it, or assigning `{}`, unsubscribes.
using Subscription = std::shared_ptr<void>;

/// Tells any number of listeners, in the order in which they subscribed.
/// A listener added during a call first hears the next one; one removed during a call is not told.
template <class... Args> class Event {
public:
    using Listener = std::function<void(Args...)>;

    [[nodiscard]] Subscription Subscribe(Listener listener) {
        std::erase_if(listeners_, [](const auto& entry) { return entry.expired(); });
        auto entry = std::make_shared<Listener>(std::move(listener));
        listeners_.push_back(entry);
        return entry;
    }

    void operator()(Args... args) const {
        for (const auto& entry : std::vector(listeners_))
            if (const auto listener = entry.lock()) (*listener)(args...);
    }

private:
    std::vector<std::weak_ptr<Listener>> listeners_;
};
