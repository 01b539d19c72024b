#pragma once
// Owners for SDL's native objects: each frees its object when it goes, so a constructor or upload
// that throws half way leaves nothing behind, and no one frees by hand.
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <memory>

namespace Engine {

template <auto Free>
struct SdlFree {
    template <typename T>
    void operator()(T* object) const {
        Free(object);
    }
};

using SurfaceHandle = std::unique_ptr<SDL_Surface, SdlFree<SDL_FreeSurface>>;
using TextureHandle = std::unique_ptr<SDL_Texture, SdlFree<SDL_DestroyTexture>>;
using RendererHandle = std::unique_ptr<SDL_Renderer, SdlFree<SDL_DestroyRenderer>>;
using WindowHandle = std::unique_ptr<SDL_Window, SdlFree<SDL_DestroyWindow>>;
using FontHandle = std::unique_ptr<TTF_Font, SdlFree<TTF_CloseFont>>;

}  // namespace Engine
