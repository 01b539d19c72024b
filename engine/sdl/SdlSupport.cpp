/*
 * Pairs each successful start of SDL or SDL_ttf with one stop: a constructor that throws leaves no
 * object, so its destructor never quits what failed to start.
 */
#include "engine/sdl/SdlSupport.h"

#include <SDL2/SDL_ttf.h>

#include "engine/render/Renderer.h"

namespace Engine {

void ThrowSdlError(const std::string& what) { throw RenderError(what + ": " + SDL_GetError()); }

SdlSubsystem::SdlSubsystem(Uint32 flags) : flags_(flags) {
    if (SDL_InitSubSystem(flags) != 0) ThrowSdlError("cannot start SDL");
}

SdlSubsystem::~SdlSubsystem() { SDL_QuitSubSystem(flags_); }

TtfLibrary::TtfLibrary() {
    if (TTF_Init() != 0) ThrowSdlError("text: cannot start SDL_ttf");
}

TtfLibrary::~TtfLibrary() { TTF_Quit(); }

}  // namespace Engine
