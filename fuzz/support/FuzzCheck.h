#pragma once
// What every fuzz target does when an input breaks a property: say which, then abort, so libFuzzer
// keeps the input as a crash artifact. Game code's own log is switched off for speed and quiet.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace FuzzSupport {

inline void Require(bool holds, std::string_view property) {
    if (holds) return;
    std::fprintf(stderr, "fuzz property broken: %.*s\n", static_cast<int>(property.size()),
                 property.data());
    std::abort();
}

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// For LLVMFuzzerInitialize: the game's log lines would drown libFuzzer's.
inline void QuietLog() { Engine::Log::SetConsoleEnabled(false); }

// A failure that escaped game code into the frame loop or a callback, as SafeCall logs it.
inline bool FailureEscaped(const Engine::LogRecorder& log) {
    for (const Engine::LogRecorder::Line& line : log.Lines()) {
        if (line.level == Engine::LogLevel::Error && line.text.starts_with("[Engine] ") &&
            line.text.find(" failed: ") != std::string::npos)
            return true;
    }
    return false;
}

}  // namespace FuzzSupport
