#include "engine/scene/Routine.h"

#include "core/Log.h"
#include "engine/scene/SceneObject.h"

/// A started routine, with whichever routines it is awaiting in turn.
struct RoutineTask {
    Routine routine;
    Ref<Component> owner;
    Routines::Lifetime lifetime;
    Routine::Frame innermost;
    Wait wait;
    int waitFrame = 0;
    bool ended = false;  ///< Its frames are freed later, for it may be the one that is running.

    RoutineTask(Routine started, Component& component, Routines::Lifetime life)
        : routine(std::move(started)), owner(component), lifetime(life), innermost(routine.frame_) {
        innermost.promise().task = this;
    }

    bool IsRunning() const { return !ended && owner; }

    bool IsDue(Wait::Phase phase) const {
        if (wait.phase != phase) return false;
        if (phase != Wait::Phase::AfterTick) return true;
        return waitFrame != Time::FrameCount() && Time::Now(wait.clock) >= wait.endTime &&
               (!wait.condition || wait.condition());
    }

    /// Runs to the next wait if `isDue` says so. A failure, in the routine or in its condition, ends it.
    void RunIf(auto isDue) {
        try {
            if (!isDue()) return;
            innermost.resume();
            if (!routine.frame_.done()) return;
            ended = true;
            routine.await_resume();
        } catch (const std::exception& failure) {
            ended = true;
            Log::Error("{}", failure.what());
        }
    }
};

namespace {

std::vector<std::shared_ptr<RoutineTask>> tasks;

}  // namespace

Routine::Frame Routine::await_suspend(Frame caller) {
    frame_.promise().task = caller.promise().task;
    frame_.promise().caller = caller;
    return frame_;
}

void Routine::await_resume() const {
    if (frame_.promise().failure) std::rethrow_exception(frame_.promise().failure);
}

bool RoutineHandle::IsRunning() const {
    const auto task = task_.lock();
    return task && task->IsRunning();
}

void RoutineHandle::Stop() {
    if (const auto task = task_.lock()) task->ended = true;
}

void Wait::await_suspend(Routine::Frame frame) {
    RoutineTask& task = *frame.promise().task;
    task.innermost = frame;
    task.wait = *this;
    task.waitFrame = Time::FrameCount();
}

Wait Seconds(float seconds, Time::Clock clock) { return {.clock = clock, .endTime = Time::Now(clock) + seconds}; }

RoutineHandle Routines::Start(Component& owner, Routine routine, Lifetime lifetime) {
    const auto task = std::make_shared<RoutineTask>(std::move(routine), owner, lifetime);
    tasks.push_back(task);
    task->RunIf([] { return true; });
    return RoutineHandle(task);
}

void Routines::StopInactive() {
    for (const auto& task : tasks)
        if (task->IsRunning() && task->lifetime == Lifetime::WhileActive && !task->owner->Owner().IsActiveInHierarchy())
            task->ended = true;
}

void Routines::Resume(Wait::Phase phase) {
    // Routines started during this pass have just run, and sit it out.
    for (size_t i = 0, count = tasks.size(); i < count; ++i)
        if (RoutineTask& task = *tasks[i]; task.IsRunning()) task.RunIf([&] { return task.IsDue(phase); });
    if (phase == Wait::Phase::EndOfFrame) std::erase_if(tasks, [](const auto& task) { return !task->IsRunning(); });
}
