/*
 * Chains routines that await one another under a single runner. Awaiting passes control straight
 * into the inner routine and its end passes control back to the parent, while resumePoint follows
 * whichever is innermost.
 */
#include "engine/time/Routine.h"

#include "engine/time/RoutineScheduler.h"

namespace Engine {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    Handle finished) noexcept {
    promise_type& promise = finished.promise();
    // Without a parent, control returns to whoever called resume(). The frame stays suspended at
    // its end, so done() and the stored failure can still be read.
    if (!promise.continuation) return std::noop_coroutine();
    promise.runner->resumePoint = promise.continuation;
    return promise.continuation;
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.Release();
    }
    return *this;
}

Routine::~Routine() {
    // An awaited routine held in its parent's frame is destroyed with that frame, so destroying
    // the top one frees the chain.
    if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    promise_type& inner = handle_.promise();
    // The runner is only known here: an inner routine is created with a null one.
    inner.runner = parent.promise().runner;
    inner.continuation = parent;
    inner.runner->resumePoint = handle_;
    return handle_;
}

void Routine::await_resume() const {
    if (handle_ && handle_.promise().failure) std::rethrow_exception(handle_.promise().failure);
}

void RoutineAwaiter::await_suspend(Routine::Handle routine) {
    RoutineRunner& runner = *routine.promise().runner;
    runner.scheduler->Suspend(runner, routine, std::move(wait_));
}

}  // namespace Engine
