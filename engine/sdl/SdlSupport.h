#pragma once
// What every part of the SDL backend shares: SDL subsystems and SDL_ttf held open for as long as
// an object needs them, and errors that carry SDL's own explanation.
#include <SDL2/SDL.h>

#include <string>

namespace Engine {

// Throws RenderError with `what` and SDL's last error.
[[noreturn]] void ThrowSdlError(const std::string& what);

// Keeps SDL subsystems initialised while it lives; SDL counts nested initialisations itself.
class SdlSubsystem {
public:
    explicit SdlSubsystem(Uint32 flags);
    ~SdlSubsystem();
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;

private:
    Uint32 flags_;
};

// Keeps SDL_ttf started while it lives; SDL_ttf counts nested starts itself.
class TtfLibrary {
public:
    TtfLibrary();
    ~TtfLibrary();
    TtfLibrary(const TtfLibrary&) = delete;
    TtfLibrary& operator=(const TtfLibrary&) = delete;
};

}  // namespace Engine
