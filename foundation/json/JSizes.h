#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace KPlugin::Data::Json {

// Tokens keep the lengths of their texts and the counts of their elements in 32 bits: a size
// beyond limit throws std::length_error, saying what it is, rather than be cut short.
inline std::uint32_t Checked32(std::size_t size, std::size_t limit, const char* what) {
    if (size > limit) {
        throw std::length_error(std::string(what) + " " + std::to_string(size) + " is more than " +
                                std::to_string(limit));
    }
    return static_cast<std::uint32_t>(size);
}

}  // namespace KPlugin::Data::Json
