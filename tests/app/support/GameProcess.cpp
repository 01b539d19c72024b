#include "tests/app/support/GameProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

extern char** environ;

namespace TestSupport {
namespace {

void Drain(int& fd, std::string& into) {
    if (fd < 0) return;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got > 0) {
            into.append(buffer, static_cast<std::size_t>(got));
            continue;
        }
        if (got == 0) {
            ::close(fd);
            fd = -1;
        }
        return;  // EAGAIN: nothing more for now
    }
}

}  // namespace

std::filesystem::path GameBinary() {
    return std::filesystem::path(BALLSORT_BINARY_DIR) / "app" / "ballsort";
}

GameProcess::GameProcess(const std::vector<std::string>& arguments) {
    int outPipe[2], errPipe[2];
    if (::pipe2(outPipe, O_CLOEXEC) != 0 || ::pipe2(errPipe, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, outPipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errPipe[1], STDERR_FILENO);
    const std::string binary = GameBinary().string();
    std::vector<char*> argv{const_cast<char*>(binary.c_str())};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const int spawned = posix_spawn(&pid_, binary.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(outPipe[1]);
    ::close(errPipe[1]);
    out_ = outPipe[0];
    err_ = errPipe[0];
    ::fcntl(out_, F_SETFL, O_NONBLOCK);
    ::fcntl(err_, F_SETFL, O_NONBLOCK);
    if (spawned != 0) {
        pid_ = -1;
        throw std::runtime_error("cannot start " + binary);
    }
}

GameProcess::~GameProcess() {
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    if (out_ >= 0) ::close(out_);
    if (err_ >= 0) ::close(err_);
}

void GameProcess::SendSignal(int signal) {
    if (pid_ > 0) ::kill(pid_, signal);
}

bool GameProcess::ReadLines(std::chrono::milliseconds limit,
                            const std::function<bool(const std::string& line)>& onLine) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd fds[2] = {{out_, POLLIN, 0}, {err_, POLLIN, 0}};
        ::poll(fds, 2, 5);
        Drain(out_, outKept_);
        Drain(err_, errKept_);
        for (std::size_t end; (end = outKept_.find('\n')) != std::string::npos;) {
            const std::string line = outKept_.substr(0, end);
            outKept_.erase(0, end + 1);
            if (!onLine(line)) return true;
        }
        if (out_ < 0) return false;
    }
    return true;
}

GameResult GameProcess::Wait(std::chrono::milliseconds limit) {
    GameResult result;
    result.out = std::move(outKept_);
    result.err = std::move(errKept_);
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    bool ended = false;
    while (!ended && std::chrono::steady_clock::now() < deadline) {
        pollfd fds[2] = {{out_, POLLIN, 0}, {err_, POLLIN, 0}};
        ::poll(fds, 2, 20);
        Drain(out_, result.out);
        Drain(err_, result.err);
        ended = ::waitpid(pid_, &status, WNOHANG) == pid_;
    }
    if (!ended) return result;
    pid_ = -1;
    // The game has ended; whatever it wrote last is still in the pipes.
    ::fcntl(out_, F_SETFL, 0);
    ::fcntl(err_, F_SETFL, 0);
    Drain(out_, result.out);
    Drain(err_, result.err);
    if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
    return result;
}

GameResult RunGame(const std::vector<std::string>& arguments) {
    return GameProcess(arguments).Wait();
}

}  // namespace TestSupport
