// A log line written to a pipe or a file must be there even when the process is killed right
// after it: the log is what tells what happened before a crash.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "engine/core/Log.h"

namespace Engine {
namespace {

// The output of a child that logs `level` into its redirected stream and is then killed.
std::string LoggedBeforeTheKill(LogLevel level) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        ::dup2(pipeEnds[1], level == LogLevel::Info ? STDOUT_FILENO : STDERR_FILENO);
        Log::SetConsoleEnabled(true);
        Log::SetMinimumConsoleLevel(LogLevel::Info);
        Log::Write(level, "the last line before the kill");
        ::raise(SIGKILL);
    }
    ::close(pipeEnds[1]);
    std::string out;
    char buffer[256];
    for (ssize_t got; (got = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        out.append(buffer, static_cast<std::size_t>(got));
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status));
    return out;
}

TEST(LogLinesSurviveAKill, OnBothStreams) {
    for (LogLevel level : {LogLevel::Info, LogLevel::Error}) {
        SCOPED_TRACE(LogLevelName(level));
        // Whatever the parent had buffered must not be written twice by the child.
        std::fflush(nullptr);
        EXPECT_NE(LoggedBeforeTheKill(level).find("the last line before the kill"),
                  std::string::npos);
    }
}

}  // namespace
}  // namespace Engine
