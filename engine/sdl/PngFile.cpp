#include "engine/sdl/PngFile.h"

#include <SDL2/SDL_image.h>

#include <memory>
#include <string>
#include <system_error>

#include "engine/render/Renderer.h"
#include "engine/sdl/SdlSupport.h"

namespace Engine {
namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

}  // namespace

Image LoadPng(const std::filesystem::path& file) {
    SurfacePtr loaded(IMG_Load(file.c_str()));
    if (!loaded) ThrowSdlError("cannot load PNG file " + file.string());
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) ThrowSdlError("cannot convert PNG file " + file.string());
    Image image(rgba->w, rgba->h);
    if (SDL_ConvertPixels(rgba->w, rgba->h, SDL_PIXELFORMAT_RGBA32, rgba->pixels, rgba->pitch,
                          SDL_PIXELFORMAT_RGBA32, image.Data(), image.Pitch()) != 0) {
        ThrowSdlError("cannot read the pixels of " + file.string());
    }
    return image;
}

void SavePng(const Image& image, const std::filesystem::path& file) {
    if (image.Empty()) throw RenderError("cannot save an empty image to " + file.string());
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.Data()), image.Width(),
                                                          image.Height(), 32, image.Pitch(), SDL_PIXELFORMAT_RGBA32));
    if (!surface) ThrowSdlError("cannot wrap an image for " + file.string());
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    if (IMG_SavePNG(surface.get(), temporary.c_str()) != 0) ThrowSdlError("cannot write PNG file " + file.string());
    std::error_code error;
    std::filesystem::rename(temporary, file, error);
    if (error) {
        std::string reason = error.message();
        std::filesystem::remove(temporary, error);
        throw RenderError("cannot write PNG file " + file.string() + ": " + reason);
    }
}

}  // namespace Engine
