/*
 * Starts a second copy of the running program with its standard output joined to a pipe, gathers
 * what it prints until the pipe ends, then waits for it and converts the text. A failed pipe,
 * start or exit, or empty output, is thrown as a runtime_error.
 */
#include "bench/json/FreshProcess.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

double NumberPrintedByFreshProcess(const std::vector<std::string>& arguments) {
    std::string self = "/proc/self/exe";
    std::vector<char*> argv{self.data()};
    // argv needs writable characters and points into these strings, so they must stay unchanged
    // until the spawn.
    std::vector<std::string> copies = arguments;
    for (std::string& argument : copies) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);

    std::array<int, 2> pipe{};
    if (::pipe(pipe.data()) != 0) {
        throw std::runtime_error("no pipe for the measuring process");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe[0]);
    pid_t child = 0;
    const int failure = posix_spawn(&child, self.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);
    if (failure != 0) {
        ::close(pipe[0]);
        throw std::runtime_error("the measuring process did not start");
    }
    std::string printed;
    std::array<char, 256> buffer{};
    // read returns 0 only when no write end is open, which is why the parent closes its own first.
    for (ssize_t got = 0; (got = ::read(pipe[0], buffer.data(), buffer.size())) > 0;) {
        printed.append(buffer.data(), static_cast<std::size_t>(got));
    }
    ::close(pipe[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || printed.empty()) {
        throw std::runtime_error("the measuring process failed");
    }
    return std::stod(printed);
}
