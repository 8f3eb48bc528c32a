/*
 * Plays a controller's states: each advance may take a transition, moves the clip's time, writes a
 * pose and fires the events passed on the way. SetController builds one output per channel, so the
 * same index serves outputs_, the controller's channels and a state's trackOfChannel. State
 * changes go through Enter, which counts them in entries_; by that count Advance and FireEvents
 * notice that a callback has changed the state under them. Pose and FireEvents also hold on to the
 * asset they are reading, since a callback may replace the controller.
 */
#include "engine/animation/Animator.h"

#include "engine/resources/Fields.h"
#include "engine/scene/LiveList.h"

REGISTER_TYPE(Animator);

namespace {

LiveList<Animator> animators;

}  // namespace

void Animator::Describe(Fields<Animator>& fields) {
    fields.Priority(kEnginePriority);
    fields.Property<&Animator::Controller, &Animator::SetController>("controller");
    FIELDS(speed, clock);
    METHODS(Play, Restart, SetTrigger, ResetTrigger);
}

void Animator::AdvanceAll() {
    animators.ForEach([](Animator& animator) { Log::Guarded([&] { animator.Advance(); }); });
    // What an event has just switched on or started must not be drawn in its old pose for a frame.
    animators.ForEach([](Animator& animator) {
        // Harmless without a controller, as there are no outputs then.
        if (animator.needsPose_) Log::Guarded([&] { animator.Pose(); });
    });
}

void Animator::SetController(const AssetRef<AnimatorController>& controller) {
    controller_ = controller;
    outputs_.clear();
    if (!controller_) return;
    for (const Channel& channel : controller_->channels) outputs_.push_back({channel.Find(Owner())});
    FindReceivers();
    // Before OnCreated the recording is left to that call. A controller set later takes the values
    // of that moment as its rest pose.
    if (hasRestPose_) RecordRestPose();
    Restart();
}

// Once, for objects may be renamed later.
void Animator::FindReceivers() {
    receivers_.clear();
    for (const AnimatorController::State& state : controller_->states) {
        if (!state.clip) continue;
        for (const AnimationClip::Event& event : state.clip->events) {
            SceneObject& receiver = event.on.IsNothing() ? Owner() : ResolveReference(event.on, &Owner());
            // Keyed by the event's address, which stays good while the controller holds the clip.
            receivers_[&event] = receiver;
            const auto hears = [&](Component* other) { return other->GetType().FindMethod(event.method.AsText()); };
            // A misspelt method is reported when the controller is set, not when the event first
            // comes due.
            if (std::ranges::none_of(receiver.Components(), hears))
                event.method.Fail(
                    fmt::format("nothing on '{}' has a method '{}'", receiver.Path(), event.method.AsText()));
        }
    }
}

void Animator::OnCreated() { RecordRestPose(); }

void Animator::OnActivated() {
    animators.Add(*this);
    // Without this, a clip that has already ended would count as still, and its pose would not be
    // written again.
    needsPose_ = true;
}

void Animator::OnDeactivated() {
    // Disabling just the component leaves the object active, so the state, time and parameters are
    // kept.
    if (!Owner().IsActiveInHierarchy()) Restart();
}

void Animator::RecordRestPose() {
    hasRestPose_ = true;
    for (size_t i = 0; i < outputs_.size(); ++i)
        if (Output& output = outputs_[i]; output.target)
            output.rest = output.shown = controller_->channels[i].Get(*output.target);
}

const AnimatorController::State& Animator::State() const {
    // Stands in when there is no controller: no clip, no transitions and a length of 0, so callers
    // need no test of their own.
    static const AnimatorController::State kNone;
    return controller_ ? controller_->states[state_] : kNone;
}

void Animator::PlayFrom(std::string_view state, float normalizedTime) {
    if (!HasState(state)) return Log::Warning("The animator of '{}' has no state '{}'", Owner().Path(), state);
    const int index = controller_->IndexOf(state);
    // Half of a clip of 2 seconds enters at 1 second, without a fade.
    Enter(index, normalizedTime * controller_->states[index].Length(), 0);
}

void Animator::Restart() {
    // Drops pending triggers too. Parameters the controller does not list then read as 0.
    parameters_.clear();
    if (!controller_) return;
    for (const auto& [name, value] : controller_->parameters) SetFloat(name, value);
    Enter(controller_->startState, 0, 0);
}

float Animator::NormalizedTime() const {
    if (State().Length() > 0) return time_ / State().Length();
    // A state without length counts as unplayed until its first advance and as finished
    // afterwards, so the state that follows it comes one advance later and not in the same one.
    return justEntered_ ? 0 : 1;
}

void Animator::ResetAllTriggers() {
    std::erase_if(parameters_, [](const auto& entry) { return entry.second.isTrigger; });
}

void Animator::Set(std::string_view name, Parameter parameter) {
    const auto found = std::ranges::find(parameters_, name, &decltype(parameters_)::value_type::first);
    if (found == parameters_.end())
        parameters_.emplace_back(name, parameter);
    else
        found->second = parameter;
}

void Animator::ResetTrigger(const std::string& name) {
    std::erase_if(parameters_, [&](const auto& entry) { return entry.first == name; });
}

float Animator::GetFloat(std::string_view name) const {
    const auto found = std::ranges::find(parameters_, name, &decltype(parameters_)::value_type::first);
    return found == parameters_.end() ? 0 : found->second.value;
}

// A fade starts from the pose last shown, so that interrupting one never pops.
void Animator::Enter(int state, float time, float fadeSeconds) {
    state_ = state;
    time_ = time;
    fadeTime_ = 0;
    fadeLength_ = fadeSeconds;
    justEntered_ = needsPose_ = true;
    // Counted even when a state enters itself, since that too makes the old time span invalid.
    ++entries_;
    for (Output& output : outputs_) output.fadeFrom = output.shown;
}

bool Animator::TryTransition(const AnimatorController::Transition& transition, bool fromAnyState) {
    if (transition.after > 0 && NormalizedTime() < transition.after) return false;
    // All conditions are checked before any trigger is used up, so a transition that fails leaves
    // them set for others.
    for (const auto& condition : transition.when)
        if (!condition.Holds(GetFloat(condition.parameter))) return false;

    bool triggered = false;
    for (const auto& condition : transition.when)
        triggered |= std::erase_if(parameters_, [&](const auto& entry) {
            // Plain flags and numbers stay; only triggers are consumed.
            return entry.second.isTrigger && entry.first == condition.parameter;
        });
    // A flag that stays true would otherwise restart its state every frame.
    if (fromAnyState && !triggered && transition.destination == state_) return false;

    const AnimatorController::State& destination = controller_->states[transition.destination];
    const float start = destination.startBy.empty() ? 0 : Clamp01(GetFloat(destination.startBy)) * destination.Length();
    Enter(transition.destination, start, transition.blend.value_or(destination.blend));
    return true;
}

void Animator::FollowTransitions() {
    // The first transition that succeeds wins, and at most one is taken per advance. Those from
    // any state go before the state's own.
    for (const auto& transition : controller_->fromAnyState)
        if (TryTransition(transition, true)) return;
    for (const auto& transition : State().transitions)
        if (TryTransition(transition, false)) return;
}

void Animator::Advance() {
    if (!controller_) return;
    FollowTransitions();

    const AnimatorController::State& state = State();
    const float elapsed = Time::Delta(clock) * speed, before = time_;
    // Time driven by the clock never runs backwards: a negative product counts as 0.
    if (state.timeBy.empty())
        time_ += std::max(0.0f, elapsed * state.speed * (state.speedBy.empty() ? 1 : GetFloat(state.speedBy)));
    else
        time_ = Clamp01(GetFloat(state.timeBy)) * state.Length();

    // Once both times lie past the end of a clip that does not loop, nothing is written any more.
    // The advance that crosses the end still poses: with a length of 1, going from 0.9 to 1.1
    // shows the last key.
    const bool clipMoves =
        time_ != before && state.clip && (state.clip->loop || std::min(before, time_) < state.Length());
    // Tested before the fade's time moves on, so a fade of 0.2 seconds at 0.15 still gets its
    // final pose at full weight after a step of 0.1.
    needsPose_ |= clipMoves || fadeTime_ < fadeLength_;
    fadeTime_ += elapsed;

    const int entry = entries_;
    const bool includeStart = std::exchange(justEntered_, false);
    if (needsPose_) Pose();
    // Events are skipped if posing led to another state. FireEvents leaves out its lower bound, so
    // the first advance after entering starts a hair earlier to include an event exactly at the
    // entry time.
    if (entry == entries_) FireEvents(includeStart ? std::nextafter(before, -1.0f) : before, time_);
}

void Animator::Pose() {
    needsPose_ = false;
    const auto held = controller_;  // Setting a value may run any callback.
    const AnimatorController::State& state = State();
    const float time = state.clip && state.clip->loop && state.Length() > 0 ? Repeat(time_, state.Length()) : time_;
    const float weight = fadeTime_ < fadeLength_ ? SmoothStep(fadeTime_ / fadeLength_) : 1;

    // A callback that swaps the controller also rebuilds outputs_, so the loop ends there.
    for (size_t i = 0; held == controller_ && i < outputs_.size(); ++i) {
        Output& output = outputs_[i];
        if (!output.target) continue;
        const Channel& channel = held->channels[i];
        const AnimationClip::Track* track = state.trackOfChannel[i];
        const Vec4 value = track ? channel.FromKey(track->Sample(time), track->relative, output.rest) : output.rest;
        // Stored before Set, after which a callback may have made this reference invalid.
        output.shown = weight < 1 ? channel.Blend(output.fadeFrom, value, weight) : value;
        channel.Set(*output.target, output.shown);
    }
}

// Those after `from` and up to `to`, for as long as the animator stays live and in this state.
void Animator::FireEvents(float from, float to) {
    if (!State().clip || State().clip->events.empty()) return;
    const AssetRef<AnimationClip> clip = State().clip;
    const int entry = entries_;
    const bool loops = clip->loop && clip->length > 0;
    // For a loop of 1 second going from 0.9 to 2.1, laps 0 to 2 are searched, and an event at 0.5
    // fires once, at 1.5.
    const int firstLap = loops ? std::max(0.0f, from / clip->length) : 0, lastLap = loops ? to / clip->length : 0;

    for (int lap = firstLap; lap <= lastLap; ++lap) {
        for (const AnimationClip::Event& event : clip->events) {
            const float time = lap * clip->length + event.time;
            // Checked before each event, since the one before may have deactivated the animator or
            // changed its state.
            if (!IsLive() || entry != entries_) return;
            if (time > from && time <= to && receivers_[&event])
                receivers_[&event]->CallMethod(event.method.AsText(), event.argument);
        }
    }
}
