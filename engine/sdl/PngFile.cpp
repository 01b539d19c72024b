#include "engine/sdl/PngFile.h"

#include <SDL2/SDL_image.h>

#include <memory>
#include <string>
#include <system_error>

#include "engine/render/Renderer.h"
#include "engine/sdl/PngStripes.h"
#include "engine/sdl/SdlHandles.h"
#include "engine/sdl/SdlSupport.h"

namespace Engine {

Image LoadPng(const std::filesystem::path& file) { return LoadPngStripes(std::span(&file, 1)); }

Image LoadPngStripes(std::span<const std::filesystem::path> stripes) {
    PngStripes png(stripes);
    // Decoded by libpng straight into the image: the atlas page is 32 MB, and every extra copy
    // on the way (a surface, a converted surface) costs start-up time.
    Image image = Image::ForOverwrite(png.Size().width, png.Size().height);
    png.DecodeInto(image.Data(), image.Pitch(), PixelOrder::Rgba);
    return image;
}

void SavePng(const Image& image, const std::filesystem::path& file) {
    if (image.Empty()) throw RenderError("cannot save an empty image to " + file.string());
    SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(image.Data()), image.Width(), image.Height(), 32, image.Pitch(),
        SDL_PIXELFORMAT_RGBA32));
    if (!surface) ThrowSdlError("cannot wrap an image for " + file.string());
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    if (IMG_SavePNG(surface.get(), temporary.c_str()) != 0)
        ThrowSdlError("cannot write PNG file " + file.string());
    std::error_code error;
    std::filesystem::rename(temporary, file, error);
    if (error) {
        std::string reason = error.message();
        std::filesystem::remove(temporary, error);
        throw RenderError("cannot write PNG file " + file.string() + ": " + reason);
    }
}

}  // namespace Engine
