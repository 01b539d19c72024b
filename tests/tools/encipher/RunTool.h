/*
 * Sends the child's stdout and stderr to files in a temporary folder, waits for it to end, then
 * returns both texts with the exit status.
 */
#pragma once
// Runs the built encipher tool with arguments (no shell involved) and collects what it printed.
#include "tests/foundation/support/TempFolder.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace TestSupport {

struct ToolResult {
    // -1 stands for a child that did not exit normally; real exit statuses run from 0 to 255.
    int status = -1;
    std::string out;
    std::string err;
};

inline ToolResult RunEncipher(std::vector<std::string> arguments) {
    TempFolder capture;
    std::string outPath = (capture / "out").string();
    std::string errPath = (capture / "err").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);

    // The insert comes before the pointers are taken, because argv points into these strings and
    // the insert may move them.
    arguments.insert(arguments.begin(), ENCIPHER_TOOL);
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);

    pid_t child = 0;
    int spawned = posix_spawn(&child, ENCIPHER_TOOL, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        throw std::runtime_error("cannot start " ENCIPHER_TOOL);
    }
    int wait = 0;
    // The capture files are complete only once the child has ended.
    waitpid(child, &wait, 0);
    return {WIFEXITED(wait) ? WEXITSTATUS(wait) : -1, capture.Read("out"), capture.Read("err")};
}

}  // namespace TestSupport
