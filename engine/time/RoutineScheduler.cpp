/*
 * Drives coroutines from wait to wait. Start takes over a routine's frame and resumes it, Suspend
 * records what it waits for, and ResumeFrame or ResumeFixedStep resumes it once that has come.
 * Finish destroys the frame but leaves its runner in the list, marked finished, so indexes stay
 * valid during a walk until Compact erases it.
 */
#include "engine/time/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/SafeCall.h"

namespace Engine {
namespace {

// Deadlines come from sums of float frame times; this keeps WaitSeconds(0.3f) from slipping a
// frame because three deltas of 0.1f add up a hair short.
constexpr double DEADLINE_TOLERANCE = 1e-5;

std::string RoutineOf(const Object* owner) { return "routine of " + owner->Describe(); }

}  // namespace

RoutineScheduler::~RoutineScheduler() { StopAll(); }

void RoutineScheduler::StopAll() {
    // By index: a frame's destructors may start routines, which then get stopped as well.
    for (std::size_t i = 0; i < runners_.size(); ++i) Finish(*runners_[i]);
}

RoutineHandle RoutineScheduler::Start(const Object* owner, Routine routine) {
    // Takes the frame out of `routine`, whose destructor would otherwise destroy it when Start
    // returns. A moved-from routine has no frame and yields the handle with id 0.
    Routine::Handle top = routine.Release();
    if (!top) return {};
    auto runner = std::make_unique<RoutineRunner>();
    runner->id = nextId_++;
    runner->owner = owner;
    runner->scheduler = this;
    runner->top = top;
    runner->resumePoint = top;
    // Must be set before the first resume, since the awaiters reach the scheduler through the
    // promise's runner.
    top.promise().runner = runner.get();
    // The runner lives on the heap, so this reference holds even when the routine starts others
    // and runners_ grows.
    RoutineRunner& started = *runner;
    runners_.push_back(std::move(runner));
    ++perOwner_[owner];
    Resume(started);
    // The routine may already have ended inside Resume; the handle is then non-zero, but IsRunning
    // gives false.
    return {started.id};
}

void RoutineScheduler::Stop(RoutineHandle handle, const Object* owner) {
    RoutineRunner* runner = Find(handle);
    if (!runner || runner->owner != owner) return;
    // Only a suspended coroutine may be destroyed, so a running one is just flagged and Resume
    // finishes it once control comes back.
    if (runner->running)
        runner->stopRequested = true;
    else
        Finish(*runner);
}

void RoutineScheduler::StopAllFor(const Object* owner) {
    // An owner has an entry only while it has unfinished routines, which spares the walk for all
    // others.
    if (!perOwner_.contains(owner)) return;
    for (auto& runner : runners_) {
        if (runner->finished || runner->owner != owner) continue;
        if (runner->running)
            runner->stopRequested = true;
        else
            Finish(*runner);
    }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    const RoutineRunner* runner = Find(handle);
    // A routine asked to stop counts as ended at once, although its code runs on to its next wait.
    return runner && !runner->finished && !runner->stopRequested;
}

std::size_t RoutineScheduler::RunningCount() const {
    return std::count_if(runners_.begin(), runners_.end(), [](const auto& runner) {
        return !runner->finished && !runner->stopRequested;
    });
}

void RoutineScheduler::ResumeFrame() {
    // Routines started while resuming wait at least until the next frame, so the count is fixed.
    const std::size_t count = runners_.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineRunner& runner = *runners_[i];
        if (runner.finished || runner.running || runner.wait.kind == RoutineWait::Kind::FixedStep)
            continue;
        if (Due(runner)) Resume(runner);
    }
    // Also clears the runners that finished during fixed steps, as ResumeFixedStep does not
    // compact.
    Compact();
}

void RoutineScheduler::ResumeFixedStep() {
    const std::size_t count = runners_.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineRunner& runner = *runners_[i];
        if (runner.finished || runner.running || runner.wait.kind != RoutineWait::Kind::FixedStep)
            continue;
        // A routine that suspends during step 5 stores 5 and is resumed when the count reaches 6,
        // not again within the same step.
        if (clock_.FixedStepCount() > runner.suspendedFixedStep) Resume(runner);
    }
}

void RoutineScheduler::Suspend(RoutineRunner& runner, std::coroutine_handle<> point,
                               RoutineWait wait) {
    runner.resumePoint = point;
    runner.suspendedFrame = clock_.FrameCount();
    runner.suspendedFixedStep = clock_.FixedStepCount();
    if (wait.kind == RoutineWait::Kind::Seconds)
        runner.deadline = clock_.Now(wait.mode) + wait.seconds;
    else if (wait.kind == RoutineWait::Kind::Deadline)
        runner.deadline = wait.seconds;
    runner.wait = std::move(wait);
}

RoutineRunner* RoutineScheduler::Find(RoutineHandle handle) const {
    for (const auto& runner : runners_)
        if (runner->id == handle.id) return runner.get();
    return nullptr;
}

// More than a query: it calls the condition of a WaitUntil, which may stop routines, and finishes
// the runner if that condition throws.
bool RoutineScheduler::Due(RoutineRunner& runner) {
    // Holds every kind of wait to a later frame, so a wait of 0 seconds begun in frame 7 is due in
    // frame 8 at the earliest.
    if (clock_.FrameCount() <= runner.suspendedFrame) return false;
    switch (runner.wait.kind) {
        case RoutineWait::Kind::NextFrame:
            return true;
        case RoutineWait::Kind::Seconds:
        case RoutineWait::Kind::Deadline:
            return clock_.Now(runner.wait.mode) + DEADLINE_TOLERANCE >= runner.deadline;
        case RoutineWait::Kind::Condition: {
            bool holds = false;
            // A failing condition ends its routine, as a failure inside the routine would.
            if (!SafeCall([&] { holds = runner.wait.condition(); },
                          [&] { return RoutineOf(runner.owner) + " condition"; })) {
                Finish(runner);
                return false;
            }
            // The condition may have stopped its own routine.
            return holds && !runner.finished && !runner.stopRequested;
        }
        case RoutineWait::Kind::FixedStep:
            return false;
    }
    return false;
}

void RoutineScheduler::Resume(RoutineRunner& runner) {
    runner.running = true;
    // Returns when a wait suspends the innermost routine or the top one ends. Moves between a
    // routine and one it awaits happen inside this call.
    runner.resumePoint.resume();
    runner.running = false;
    // Checked before stopRequested, so a routine that was asked to stop but ended with a failure
    // still has it logged. The failure is read before Finish, which destroys the promise holding
    // it.
    if (runner.top.done()) {
        if (auto failure = runner.top.promise().failure)
            LogFailure(RoutineOf(runner.owner), failure);
        Finish(runner);
    } else if (runner.stopRequested) {
        Finish(runner);
    }
}

void RoutineScheduler::Finish(RoutineRunner& runner) {
    if (runner.finished) return;
    runner.finished = true;
    // Balances the increment in Start; the early return above keeps a second Finish from counting
    // the same runner twice.
    if (--perOwner_[runner.owner] == 0) perOwner_.erase(runner.owner);
    // Destroying the frame runs the routine's local destructors, which may call back in here;
    // the runner is already marked finished for them.
    Routine::Handle top = runner.top;
    // Cleared before the destroy, so that code called from the destructors finds no handle to a
    // frame that is going away.
    runner.top = {};
    if (top) top.destroy();
}

void RoutineScheduler::Compact() {
    // Deletes the runners and shifts the list, so it must not run while a walk by index or a
    // reference to a finished runner is still in use.
    std::erase_if(runners_, [](const auto& runner) { return runner->finished; });
}

}  // namespace Engine
