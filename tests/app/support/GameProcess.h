#pragma once
// The built `ballsort` executable run as a player or CI would run it: a child process with its
// own arguments, standard output and error captured, and a bounded wait for it to end.
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace TestSupport {

struct GameResult {
    int exitCode = -1;  // -1 when it was ended by a signal or did not end in time
    int signal = 0;
    std::string out;
    std::string err;
};

std::filesystem::path GameBinary();

class GameProcess {
public:
    // Starts the game with the arguments; throws std::runtime_error when it cannot.
    explicit GameProcess(const std::vector<std::string>& arguments);
    // A game still running is killed.
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    void SendSignal(int signal);
    // Hands each whole line of standard output to `onLine` as soon as it arrives, until `onLine`
    // returns false, `limit` has passed or the game has ended (then false). Standard error is
    // kept for Wait.
    bool ReadLines(std::chrono::milliseconds limit,
                   const std::function<bool(const std::string& line)>& onLine);
    // Waits at most `limit` for the game to end, reading its output meanwhile.
    GameResult Wait(std::chrono::milliseconds limit = std::chrono::seconds(60));

private:
    pid_t pid_ = -1;
    int out_ = -1;
    int err_ = -1;
    std::string outKept_;
    std::string errKept_;
};

// Runs the game to its end.
GameResult RunGame(const std::vector<std::string>& arguments);

}  // namespace TestSupport
