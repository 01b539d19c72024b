#pragma once

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace LevelTools {

// A command line the tool cannot make sense of; the message says what is wrong with it.
class UsageError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// The words after a command: positional arguments and "--name value" options. Anything the
// command does not know is a UsageError, never silently ignored.
class Options {
public:
    Options(const std::vector<std::string>& words, const std::vector<std::string>& known);

    const std::vector<std::string>& Positional() const { return positional_; }
    bool Has(const std::string& name) const { return values_.contains(name); }
    std::string Text(const std::string& name) const;
    // A whole decimal number within [min, max]; the name is part of the error message.
    std::uint64_t Number(const std::string& name, std::uint64_t min, std::uint64_t max) const;
    std::uint64_t NumberOr(const std::string& name, std::uint64_t fallback, std::uint64_t min,
                           std::uint64_t max) const;

private:
    std::vector<std::string> positional_;
    std::map<std::string, std::string> values_;
};

}  // namespace LevelTools
