// Routines are sequences that wait and go on later:
//
//     Routine Door::Open() { co_await Seconds(1); co_await Swing(90); }
//     StartRoutine(Open());
//
// Take parameters by value, and never make a capturing lambda a routine: both would dangle after the first wait.
#pragma once

#include "engine/scene/Time.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

class Component;
struct RoutineTask;

/// A sequence that has not begun. Hand it to Component::StartRoutine, or `co_await` it from another routine.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineTask* task = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;

        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Frame frame) noexcept { return frame.promise().caller; }
        };

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    ~Routine() {
        if (frame_) frame_.destroy();
    }

    bool await_ready() const { return false; }
    Frame await_suspend(Frame caller);
    void await_resume() const;

private:
    friend struct RoutineTask;
    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

/// Names a started routine or a delayed call. Dropping the handle does not stop it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : task_(std::move(task)) {}

    bool IsRunning() const;
    /// Harmless when it has ended. A routine that stops itself runs on to its next wait.
    void Stop();

private:
    std::weak_ptr<RoutineTask> task_;
};

/// What a routine waits for. Made by the functions below.
struct [[nodiscard]] Wait {
    enum class Phase { AfterTick, AfterPhysicsStep, EndOfFrame };

    Phase phase = Phase::AfterTick;
    Time::Clock clock = Time::Clock::Game;
    float endTime = 0;
    std::function<bool()> condition;

    bool await_ready() const { return condition && condition(); }
    void await_suspend(Routine::Frame frame);
    void await_resume() const {}
};

/// Like every timed wait, lasts at least until the next frame.
Wait Seconds(float seconds, Time::Clock clock = Time::Clock::Game);
inline Wait RealSeconds(float seconds) { return Seconds(seconds, Time::Clock::Real); }
inline Wait NextFrame() { return {}; }
/// Goes on after the step's simulation, zones and contacts.
inline Wait NextPhysicsStep() { return {Wait::Phase::AfterPhysicsStep}; }
/// Goes on after this frame has been drawn.
inline Wait EndOfFrame() { return {Wait::Phase::EndOfFrame}; }
/// Tests once a frame, and does not wait at all for what already holds.
inline Wait Until(std::function<bool()> condition) { return {.condition = std::move(condition)}; }

/// The list of started routines, kept for Component and the frame loop.
namespace Routines {

enum class Lifetime { WhileActive, UntilDestroyed };

RoutineHandle Start(Component& owner, Routine routine, Lifetime lifetime);
/// Ends the routines whose object has been deactivated.
void StopInactive();
void Resume(Wait::Phase phase);

}  // namespace Routines
