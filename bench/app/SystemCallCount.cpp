/*
 * Opens a perf counter on the kernel's trace point for entering a system call and turns it into a
 * figure per benchmark frame. The constructor looks up the trace point's number and opens the
 * counter with it; if either step fails, the descriptor stays at -1 and the reason is kept. The
 * frame loop takes one reading before its first frame and one after its last, and publishes the
 * difference only if the counter opened.
 */
#include "bench/app/SystemCallCount.h"

#include <linux/perf_event.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>

namespace Bench {
namespace {

// perf mounts the trace file system at the first place; older systems have only the second.
constexpr std::array<const char*, 2> TRACE_POINT_IDS{
    "/sys/kernel/tracing/events/raw_syscalls/sys_enter/id",
    "/sys/kernel/debug/tracing/events/raw_syscalls/sys_enter/id"};

// A file that is absent or unreadable fails the extraction, so the next path is tried; -1 means
// neither gave a number.
long TracePointId() {
    for (const char* file : TRACE_POINT_IDS) {
        std::ifstream in(file);
        long id = -1;
        if (in >> id) return id;
    }
    return -1;
}

}  // namespace

SystemCallCount::SystemCallCount() {
    const long id = TracePointId();
    if (id < 0) {
        why_ = "the trace file system is not mounted (perf mounts it at /sys/kernel/tracing)";
        return;
    }
    perf_event_attr attributes{};
    attributes.type = PERF_TYPE_TRACEPOINT;
    attributes.size = sizeof(attributes);
    attributes.config = static_cast<std::uint64_t>(id);
    // Zero means count only: no samples are taken, so no buffer has to be mapped.
    attributes.sample_period = 0;
    // This thread only, on any processor.
    descriptor_ = static_cast<int>(syscall(SYS_perf_event_open, &attributes, 0, -1, -1, 0));
    if (descriptor_ < 0)
        why_ = std::string("perf counters are refused here: ") + std::strerror(errno) +
               " (see /proc/sys/kernel/perf_event_paranoid)";
}

SystemCallCount::~SystemCallCount() {
    if (descriptor_ >= 0) close(descriptor_);
}

std::int64_t SystemCallCount::Calls() {
    if (descriptor_ < 0) return 0;
    std::int64_t count = 0;
    // The read is a system call too, counted as it starts.
    ++readings_;
    if (read(descriptor_, &count, sizeof(count)) != static_cast<ssize_t>(sizeof(count))) return 0;
    // With 40 calls between two readings, the first gives 1 - 1 = 0 and the second 42 - 2 = 40.
    return count - readings_;
}

void RunCountedFrames(benchmark::State& state, const std::function<void()>& frame) {
    SystemCallCount calls;
    std::int64_t before = 0;
    std::int64_t made = 0;
    benchmark::IterationCount frames = 0;
    for (auto _ : state) {
        if (frames == 0) before = calls.Calls();
        frame();
        if (++frames == state.max_iterations) made = calls.Calls() - before;
    }
    if (!calls.Available()) {
        state.SetLabel("system calls not counted: " + calls.Why());
        return;
    }
    // kAvgIterations divides by the iterations run: 300 calls over 100 frames show as 3.
    state.counters["syscalls/frame"] =
        benchmark::Counter(static_cast<double>(made), benchmark::Counter::kAvgIterations);
    state.counters["syscalls goal"] = 0;
}

}  // namespace Bench
