/*
 * Holds one event per name, so that animations and code meet through a string.
 */
#pragma once

#include "core/Event.h"
#include "engine/scene/Component.h"

#include <map>
#include <string>

/// Passes named animation events on to code: `{call: Notify, with: DeleteChest}`.
class AnimNotify final : public Component {
public:
    static void Describe(Fields<AnimNotify>& fields);

    // Looking up an unknown name creates an empty event, so notifying before anyone has subscribed
    // runs no action.
    void Notify(const std::string& eventName) { eventNotifies[eventName](); }
    [[nodiscard]] Subscription BindListener(const std::string& eventName, std::function<void()> action) {
        return eventNotifies[eventName].Subscribe(std::move(action));
    }
    static void UnbindListener(Subscription& listener) { listener = {}; }

private:
    std::map<std::string, Event<>> eventNotifies;
};
