#pragma once
// One of the project's built programs run as a player or CI would run it: a child process with
// its own arguments, standard output and error captured, and a bounded wait for it to end.
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace TestSupport {

struct ProcessResult {
    int exitCode = -1;  // -1 when it was ended by a signal or did not end in time
    int signal = 0;
    std::string out;
    std::string err;
};

class ChildProcess {
public:
    // Starts the program with the arguments; throws std::runtime_error when it cannot.
    ChildProcess(const std::filesystem::path& binary, const std::vector<std::string>& arguments);
    // A program still running is killed.
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    void SendSignal(int signal);
    // Hands each whole line of standard output to `onLine` as soon as it arrives, until `onLine`
    // returns false, `limit` has passed or the program has ended (then false). Standard error is
    // kept for Wait.
    bool ReadLines(std::chrono::milliseconds limit,
                   const std::function<bool(const std::string& line)>& onLine);
    // Waits at most `limit` for the program to end, reading its output meanwhile.
    ProcessResult Wait(std::chrono::milliseconds limit = std::chrono::seconds(60));

private:
    pid_t pid_ = -1;
    int out_ = -1;
    int err_ = -1;
    std::string outKept_;
    std::string errKept_;
};

}  // namespace TestSupport
