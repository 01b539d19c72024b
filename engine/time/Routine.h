#pragma once
// Routines: C++20 coroutines that a behaviour runs over several frames.
//
//   Engine::Routine Blink(Engine::Node* lamp) {
//       for (int i = 0; i < 3; ++i) {
//           lamp->SetActive(!lamp->ActiveSelf());
//           co_await Engine::WaitSeconds(0.5);
//       }
//   }
//   behaviour->StartRoutine(Blink(lamp));
//
// Every wait resumes no earlier than the next frame, after Update; WaitFixedStep resumes on the
// next fixed step. `co_await Other()` runs another routine to its end as part of this one and
// passes on its failure. A failure that leaves a routine is logged and ends that routine only.
//
// Write routines as functions, or as lambdas without captures that take what they need as
// parameters: a capturing lambda's captures die with the lambda object while the routine runs on.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>

#include "engine/time/Clock.h"

namespace Engine {

struct RoutineRunner;

// Identifies a started routine, to stop it or ask whether it still runs.
struct RoutineHandle {
    std::int64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { NextFrame, FixedStep, Seconds, Deadline, Condition };
    Kind kind = Kind::NextFrame;
    TimeMode mode = TimeMode::Scaled;
    double seconds = 0;  // a duration for Seconds, a point in time for Deadline
    std::function<bool()> condition;

    static RoutineWait ForNextFrame() { return {}; }
    static RoutineWait ForFixedStep() { return Make(Kind::FixedStep, TimeMode::Scaled, 0); }
    static RoutineWait For(double seconds, TimeMode mode) {
        return Make(Kind::Seconds, mode, seconds);
    }
    static RoutineWait At(double deadline, TimeMode mode) {
        return Make(Kind::Deadline, mode, deadline);
    }
    static RoutineWait Until(std::function<bool()> condition) {
        RoutineWait wait = Make(Kind::Condition, TimeMode::Scaled, 0);
        wait.condition = std::move(condition);
        return wait;
    }

private:
    static RoutineWait Make(Kind kind, TimeMode mode, double seconds) {
        RoutineWait wait;
        wait.kind = kind;
        wait.mode = mode;
        wait.seconds = seconds;
        return wait;
    }
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineRunner* runner = nullptr;
        std::coroutine_handle<> continuation;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle finished) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { failure = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Awaiting a routine from another one runs it inline.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const;

private:
    friend class RoutineScheduler;
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle Release() {
        Handle handle = handle_;
        handle_ = {};
        return handle;
    }

    Handle handle_;
};

// The awaitable behind every wait; the named ones below read better at the call site.
class RoutineAwaiter {
public:
    explicit RoutineAwaiter(RoutineWait wait) : wait_(std::move(wait)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine);
    void await_resume() const noexcept {}

private:
    RoutineWait wait_;
};

struct NextFrame : RoutineAwaiter {
    NextFrame() : RoutineAwaiter(RoutineWait::ForNextFrame()) {}
};

struct WaitFixedStep : RoutineAwaiter {
    WaitFixedStep() : RoutineAwaiter(RoutineWait::ForFixedStep()) {}
};

// Seconds of game time: a time scale of 0 holds the routine.
struct WaitSeconds : RoutineAwaiter {
    explicit WaitSeconds(double seconds)
        : RoutineAwaiter(RoutineWait::For(seconds, TimeMode::Scaled)) {}
};

// Seconds of unscaled time: runs on while the game time stands still.
struct WaitUnscaled : RoutineAwaiter {
    explicit WaitUnscaled(double seconds)
        : RoutineAwaiter(RoutineWait::For(seconds, TimeMode::Unscaled)) {}
};

// Checked once per frame from the next frame on.
struct WaitUntil : RoutineAwaiter {
    explicit WaitUntil(std::function<bool()> condition)
        : RoutineAwaiter(RoutineWait::Until(std::move(condition))) {}
};

}  // namespace Engine
