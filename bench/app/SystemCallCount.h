#pragma once
// Counts the system calls the calling thread makes, through the kernel's own count of its
// "raw_syscalls:sys_enter" trace point (a perf counter: no tracer attached, nothing slowed down).
// The trace point's number is read from the trace file system; where that is not mounted or perf
// counters are refused, Available() is false and Why() says what is missing.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <string>

namespace Bench {

class SystemCallCount {
public:
    SystemCallCount();
    ~SystemCallCount();
    SystemCallCount(const SystemCallCount&) = delete;
    SystemCallCount& operator=(const SystemCallCount&) = delete;

    bool Available() const { return descriptor_ >= 0; }
    const std::string& Why() const { return why_; }

    // The calls since the counter was made, its own readings left out; 0 when it is not available.
    std::int64_t Calls();

private:
    int descriptor_ = -1;
    std::int64_t readings_ = 0;
    std::string why_;
};

// Runs the timed loop of `state` with `frame` as its body, and reports the system calls the frames
// made per frame beside their goal of none (or in the label why they were not counted). They are
// counted from the first frame's start to the last one's end, so the benchmark's own reads of its
// timers before and after the loop are not among them.
void RunCountedFrames(benchmark::State& state, const std::function<void()>& frame);

}  // namespace Bench
