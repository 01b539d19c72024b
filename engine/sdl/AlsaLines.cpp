#include "engine/sdl/AlsaLines.h"

#include <alsa/asoundlib.h>

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <utility>

namespace Engine {
namespace {

// ALSA calls the handler from whichever thread touched it: SDL's device probing and mixing run on
// their own.
std::mutex lastLock;
std::string last;

void KeepLine(const char* /*file*/, int /*line*/, const char* /*function*/, int error,
              const char* format, ...) {
    char text[512];
    std::va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    std::string kept(text);
    if (error != 0) kept += std::string(": ") + snd_strerror(error);
    const std::lock_guard lock(lastLock);
    last = std::move(kept);
}

}  // namespace

AlsaLines::AlsaLines() { snd_lib_error_set_handler(&KeepLine); }

std::string AlsaLines::TakeLast() {
    const std::lock_guard lock(lastLock);
    return std::exchange(last, {});
}

}  // namespace Engine
