/*
 * Sorts a command's words into positional arguments and named values, then hands the values out as
 * text or checked numbers. Names are checked on construction, but whether an option is present or
 * numeric is checked only when a command asks for it.
 */
#include "tools/levels/levelgen/Options.h"

#include <algorithm>
#include <charconv>

namespace LevelTools {

Options::Options(const std::vector<std::string>& words, const std::vector<std::string>& known) {
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (!word.starts_with("--")) {
            positional_.push_back(word);
            continue;
        }
        const std::string name = word.substr(2);
        if (std::find(known.begin(), known.end(), name) == known.end()) {
            throw UsageError("unknown option " + word);
        }
        // The next word is taken as the value whatever it looks like, so "--out --seed" stores
        // "--seed" under "out".
        if (i + 1 == words.size()) throw UsageError(word + " needs a value");
        if (!values_.emplace(name, words[++i]).second) throw UsageError(word + " is given twice");
    }
}

std::string Options::Text(const std::string& name) const {
    const auto value = values_.find(name);
    if (value == values_.end()) throw UsageError("--" + name + " is required");
    return value->second;
}

std::uint64_t Options::Number(const std::string& name, std::uint64_t min, std::uint64_t max) const {
    const std::string text = Text(name);
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing characters such as "12x"; signs, spaces and numbers too large
    // for 64 bits fail as well.
    if (error != std::errc() || end != text.data() + text.size() || value < min || value > max) {
        throw UsageError("--" + name + " wants a whole number from " + std::to_string(min) +
                         " to " + std::to_string(max) + ", not \"" + text + "\"");
    }
    return value;
}

std::uint64_t Options::NumberOr(const std::string& name, std::uint64_t fallback, std::uint64_t min,
                                std::uint64_t max) const {
    // The fallback is returned without a range check; a value that is given must still parse.
    return Has(name) ? Number(name, min, max) : fallback;
}

}  // namespace LevelTools
