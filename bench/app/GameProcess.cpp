/*
 * Starts a program with posix_spawn, measures it through /proc and reaps it. The process id is the
 * shared state: above zero it names a child not yet waited for, and Wait sets it to -1 so that
 * Stop and the destructor then do nothing. Use has to come before that, while the child's /proc
 * folder still exists.
 */
#include "bench/app/GameProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace Bench {
namespace {

// Finds a line such as "VmRSS: 204800 kB" and returns the number divided by 1024, here 200. A
// missing field gives 0.
double KilobytesField(const std::string& status, const std::string& name) {
    const std::size_t at = status.find(name + ":");
    if (at == std::string::npos) return 0;
    std::istringstream value(status.substr(at + name.size() + 1));
    double kilobytes = 0;
    value >> kilobytes;
    return kilobytes / 1024;
}

}  // namespace

GameProcess::GameProcess(const std::filesystem::path& program,
                         const std::vector<std::string>& arguments,
                         const std::vector<std::string>& environment) {
    std::vector<std::string> words{program.string()};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // The pointers lead into the strings of words, so that vector must be complete by now and stay
    // unchanged until the spawn; the same goes for variables below.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    // The caller's entries go first, so a lookup that scans from the front meets them before an
    // inherited entry of the same name.
    std::vector<std::string> variables = environment;
    for (char** variable = environ; *variable; ++variable) variables.emplace_back(*variable);
    std::vector<char*> envp;
    for (std::string& variable : variables) envp.push_back(variable.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const int failed = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) {
        pid_ = -1;
        throw std::runtime_error("cannot start " + program.string());
    }
}

GameProcess::~GameProcess() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    // Reaps the killed child, which would otherwise stay as a zombie.
    waitpid(pid_, nullptr, 0);
}

ProcessUse GameProcess::Use() const {
    ProcessUse use;
    const std::string folder = "/proc/" + std::to_string(pid_);
    std::ifstream statFile(folder + "/stat");
    std::string stat((std::istreambuf_iterator<char>(statFile)), {});
    // The fields after the program's name, which is in parentheses and may hold spaces.
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string skipped;
    // The text now begins at field 3, so eleven fields are skipped to reach 14 and 15, user and
    // system time in clock ticks. At 100 ticks a second, 150 + 50 make 2 seconds.
    for (int field = 3; field < 14; ++field) fields >> skipped;
    double user = 0, system = 0;
    fields >> user >> system;
    use.cpuSeconds = (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
    std::ifstream statusFile(folder + "/status");
    const std::string status((std::istreambuf_iterator<char>(statusFile)), {});
    use.residentMb = KilobytesField(status, "VmRSS");
    use.peakMb = KilobytesField(status, "VmHWM");
    return use;
}

int GameProcess::Wait(double& peakMb) {
    int status = 0;
    rusage usage{};
    wait4(pid_, &status, 0, &usage);
    pid_ = -1;
    // Linux gives ru_maxrss in kilobytes.
    peakMb = static_cast<double>(usage.ru_maxrss) / 1024;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void GameProcess::Stop() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    double peak = 0;
    Wait(peak);
}

}  // namespace Bench
