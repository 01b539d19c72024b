#pragma once
// Keeps the running routines, each owned by an object (a behaviour), and resumes them when what
// they wait for has come. The World resumes fixed-step waits on each fixed step and all other
// waits once per frame after Update.
#include <coroutine>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/time/Clock.h"
#include "engine/time/Routine.h"

namespace Engine {

class Object;
class RoutineScheduler;

struct RoutineRunner {
    std::int64_t id = 0;
    const Object* owner = nullptr;
    RoutineScheduler* scheduler = nullptr;
    Routine::Handle top;
    // The innermost routine to resume: the top one or a routine it awaits.
    std::coroutine_handle<> resumePoint;
    RoutineWait wait;
    std::int64_t suspendedFrame = 0;
    std::int64_t suspendedFixedStep = 0;
    double deadline = 0;
    bool running = false;
    bool stopRequested = false;
    bool finished = false;
};

class RoutineScheduler {
public:
    explicit RoutineScheduler(const Clock& clock) : clock_(clock) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine at once up to its first wait. The owner must outlive the routine: it is
    // stopped with StopAllFor before the owner goes.
    RoutineHandle Start(const Object* owner, Routine routine);
    // Stops the routine if `owner` owns it. A routine stopped while it runs ends at its next wait.
    void Stop(RoutineHandle handle, const Object* owner);
    void StopAllFor(const Object* owner);
    void StopAll();
    bool IsRunning(RoutineHandle handle) const;
    std::size_t RunningCount() const;

    void ResumeFrame();
    void ResumeFixedStep();

    const Clock& GetClock() const { return clock_; }
    // Called by the awaiters: the routine at `point` waits for `wait`.
    void Suspend(RoutineRunner& runner, std::coroutine_handle<> point, RoutineWait wait);

private:
    RoutineRunner* Find(RoutineHandle handle) const;
    bool Due(RoutineRunner& runner);
    void Resume(RoutineRunner& runner);
    void Finish(RoutineRunner& runner);
    void Compact();

    const Clock& clock_;
    std::vector<std::unique_ptr<RoutineRunner>> runners_;
    std::unordered_map<const Object*, int> perOwner_;
    std::int64_t nextId_ = 1;
};

}  // namespace Engine
