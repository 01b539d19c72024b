/*
 * Answers variable lookups through one stored function, backed by the process or by a fixed map,
 * with the rule for empty values applied in Get for both.
 */
#include "engine/application/Environment.h"

#include <cstdlib>

namespace Engine {

Environment::Environment(Lookup lookup) : lookup_(std::move(lookup)) {}

Environment Environment::Process() {
    return Environment([](const std::string& name) -> std::optional<std::string> {
        const char* value = std::getenv(name.c_str());
        if (value == nullptr) return std::nullopt;
        // Copied at once, since a later change to the environment may overwrite the text getenv
        // points to.
        return std::string(value);
    });
}

Environment Environment::FromMap(std::map<std::string, std::string> variables) {
    // The lambda owns the map, so the caller's variables need not outlive the result.
    return Environment(
        [variables = std::move(variables)](const std::string& name) -> std::optional<std::string> {
            auto found = variables.find(name);
            if (found == variables.end()) return std::nullopt;
            return found->second;
        });
}

std::optional<std::string> Environment::Get(const std::string& name) const {
    std::optional<std::string> value = lookup_(name);
    if (value && value->empty()) return std::nullopt;
    return value;
}

}  // namespace Engine
