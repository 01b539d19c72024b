#pragma once
// Reads environment variables through a lookup that tests can replace, so language and folder
// rules are exercised without touching the real process environment.
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace Engine {

class Environment {
public:
    using Lookup = std::function<std::optional<std::string>(const std::string& name)>;

    explicit Environment(Lookup lookup);

    // The environment of this process.
    static Environment Process();
    // A fixed set of variables; everything else reads as unset.
    static Environment FromMap(std::map<std::string, std::string> variables);

    // An empty value counts as unset, as both POSIX locale rules and the XDG folder rules say.
    std::optional<std::string> Get(const std::string& name) const;

private:
    Lookup lookup_;
};

}  // namespace Engine
