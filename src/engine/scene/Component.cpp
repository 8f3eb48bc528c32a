/*
 * Drives a component's life cycle: Create, then any number of live changes through RefreshLive,
 * then SayGoodbye. State is updated before each callback, so a callback that calls back in finds
 * it current.
 */
#include "engine/scene/Component.h"

#include "core/Log.h"
#include "engine/resources/Fields.h"
#include "engine/scene/Scene.h"

namespace {

// Both parameters are copied into the coroutine frame and so outlast the wait.
Routine WaitThenCall(float seconds, std::function<void()> call) {
    co_await Seconds(seconds);
    call();
}

}  // namespace

void Component::Describe(Fields<Component>& fields) {
    fields.Property<&Component::IsEnabled, &Component::SetEnabled>("enabled");
    METHODS(SetEnabled);
}

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    RefreshLive();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (owner_->IsActiveInHierarchy())
        return Routines::Start(*this, std::move(routine), Routines::Lifetime::WhileActive);
    if (!destroyed_) Log::Warning("{} cannot start a routine: '{}' is inactive", type_->name, owner_->name);
    return {};
}

RoutineHandle Component::CallLater(float seconds, std::function<void()> call) {
    return Routines::Start(*this, WaitThenCall(seconds, std::move(call)), Routines::Lifetime::UntilDestroyed);
}

void Component::Create() {
    if (age_ != Age::Dormant || destroyed_) return;
    age_ = Age::Creating;
    Log::Guarded([this] { OnCreated(); });
    // OnCreated may have destroyed the component, which puts the age back to Dormant; that must
    // not be overwritten.
    if (age_ == Age::Creating) age_ = Age::Created;
}

void Component::RefreshLive() {
    // Creating ranks below Created, so enabling from within OnCreated does not activate early.
    const bool live = age_ >= Age::Created && enabled_ && !destroyed_ && owner_->IsActiveInHierarchy();
    if (live == live_) return;
    live_ = live;
    if (live) Scene::Enlist(*this);
    Log::Guarded([&] { live ? OnActivated() : OnDeactivated(); });
}

void Component::SayGoodbye() {
    destroyed_ = true;
    RefreshLive();
    // The exchange makes a repeated goodbye harmless: OnDestroyed runs once, and not for a
    // component still dormant.
    if (std::exchange(age_, Age::Dormant) != Age::Dormant) Log::Guarded([this] { OnDestroyed(); });
}

void Component::Dismantle() {
    SayGoodbye();
    std::erase(owner_->components_, this);
    Release();
}
