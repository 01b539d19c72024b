#include "engine/application/UrlOpener.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <optional>

namespace Engine {
namespace {

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

std::optional<std::string> FindOnPath(const std::string& program, const Environment& environment) {
    std::optional<std::string> path = environment.Get("PATH");
    if (!path) return std::nullopt;
    std::string_view rest = *path;
    while (true) {
        size_t end = rest.find(':');
        std::string_view folder = rest.substr(0, end);
        // An empty entry would mean the working folder; a browser launcher is never taken from
        // there.
        if (!folder.empty()) {
            std::string candidate = std::string(folder) + "/" + program;
            if (access(candidate.c_str(), X_OK) == 0) return candidate;
        }
        if (end == std::string_view::npos) return std::nullopt;
        rest.remove_prefix(end + 1);
    }
}

}  // namespace

bool IsOpenableUrl(std::string_view url) {
    for (char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
    std::string_view rest;
    if (StartsWithIgnoringCase(url, "https://"))
        rest = url.substr(8);
    else if (StartsWithIgnoringCase(url, "http://"))
        rest = url.substr(7);
    else
        return false;
    return !rest.empty() && rest.front() != '/' && rest.front() != '?' && rest.front() != '#';
}

bool LaunchXdgOpen(const std::string& url, const Environment& environment) {
    std::optional<std::string> program = FindOnPath("xdg-open", environment);
    if (!program) return false;

    // Everything the children need is prepared here: between fork and exec only calls that are
    // safe in a child of a threaded process are made.
    std::string argument = url;
    char* const argv[] = {program->data(), argument.data(), nullptr};

    pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        // The middle child starts the opener and leaves at once, so the opener is adopted by init
        // and reaped there, however long the browser runs.
        pid_t opener = fork();
        if (opener == 0) {
            execv(argv[0], argv);
            _exit(127);
        }
        _exit(opener < 0 ? 1 : 0);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0)
        if (errno != EINTR) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace Engine
