#include "engine/sdl/PngFile.h"

#include <SDL2/SDL_image.h>
#include <png.h>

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
    // Decoded by libpng straight into the image: the atlas page is 32 MB, and every extra copy
    // on the way (a surface, a converted surface) costs start-up time.
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, file.c_str())) {
        const std::string reason = png.message;
        png_image_free(&png);
        throw RenderError("cannot load PNG file " + file.string() + ": " + reason);
    }
    png.format = PNG_FORMAT_RGBA;
    Image image = Image::ForOverwrite(static_cast<int>(png.width), static_cast<int>(png.height));
    if (!png_image_finish_read(&png, nullptr, image.Data(), image.Pitch(), nullptr)) {
        const std::string reason = png.message;
        png_image_free(&png);
        throw RenderError("cannot read the pixels of " + file.string() + ": " + reason);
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
