#pragma once
// A program run in a process of its own, for what only the whole process shows: the processor
// time it takes and the memory it holds. Its output is thrown away.
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace Bench {

struct ProcessUse {
    double cpuSeconds = 0;  // user and system time so far
    double residentMb = 0;  // VmRSS
    double peakMb = 0;      // VmHWM
};

class GameProcess {
public:
    // `environment` entries ("NAME=value") are added to this process's own. Throws
    // std::runtime_error when the program cannot be started.
    GameProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                const std::vector<std::string>& environment = {});
    // A process still running is killed.
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    // While it runs: read from /proc.
    ProcessUse Use() const;
    // Waits for it to end; its exit code (-1 when a signal ended it) and, in `peakMb`, the most
    // memory it held.
    int Wait(double& peakMb);
    // Asks it to end (SIGTERM) and waits.
    void Stop();

private:
    pid_t pid_ = -1;
};

}  // namespace Bench
