/*
 * Moves pictures between files and Image objects. Loading either unpacks one packed picture and
 * reorders its colour bytes, or lets PngStripes decode PNG files straight into the image; a single
 * PNG is the case of one stripe.
 */
#include "engine/sdl/PngFile.h"

#include <png.h>

#include <memory>
#include <string>
#include <system_error>

#include "engine/render/PackedPicture.h"
#include "engine/render/Renderer.h"
#include "engine/sdl/PngStripes.h"

namespace Engine {

Image LoadPng(const std::filesystem::path& file) { return LoadPngStripes(std::span(&file, 1)); }

Image LoadPngStripes(std::span<const std::filesystem::path> stripes) {
    // A packed picture holds a whole page, so it is looked for only when there is a single file;
    // several files are read as PNG stripes.
    if (stripes.size() == 1 && PackedPicture::IsPacked(stripes.front())) {
        const PackedPicture packed(stripes.front());
        Image image = Image::ForOverwrite(packed.Size().width, packed.Size().height);
        packed.DecodeInto(image.Data(), image.Pitch());
        // Packed as B, G, R, A; an image is R, G, B, A.
        for (int y = 0; y < image.Height(); ++y) {
            std::uint8_t* row = image.Data() + static_cast<std::size_t>(y) * image.Pitch();
            // Swaps the first and third byte of each pixel in place: 10, 20, 30, 255 becomes 30,
            // 20, 10, 255.
            for (int x = 0; x < image.Width(); ++x) std::swap(row[4 * x], row[4 * x + 2]);
        }
        return image;
    }
    PngStripes png(stripes);
    // Decoded by libpng straight into the image: the atlas page is 32 MB, and every extra copy
    // on the way (a surface, a converted surface) costs start-up time.
    Image image = Image::ForOverwrite(png.Size().width, png.Size().height);
    png.DecodeInto(image.Data(), image.Pitch(), PixelOrder::Rgba);
    return image;
}

void SavePng(const Image& image, const std::filesystem::path& file) {
    if (image.Empty()) throw RenderError("cannot save an empty image to " + file.string());
    std::filesystem::path temporary = file;
    // Added to the full name, so "shot.png" is written as "shot.png.tmp" in the same folder, and
    // the rename stays within one directory.
    temporary += ".tmp";
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.Width());
    png.height = static_cast<png_uint_32>(image.Height());
    png.format = PNG_FORMAT_RGBA;
    const bool written =
        png_image_write_to_file(&png, temporary.c_str(), 0, image.Data(), image.Pitch(), nullptr);
    const std::string failure = png.message;
    png_image_free(&png);
    if (!written) {
        // An error while cleaning up is dropped so that the message reports why the writing
        // failed.
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        throw RenderError("cannot write PNG file " + file.string() + ": " + failure);
    }
    std::error_code error;
    std::filesystem::rename(temporary, file, error);
    if (error) {
        // Copied out first, because the remove below reuses `error` and overwrites it.
        std::string reason = error.message();
        std::filesystem::remove(temporary, error);
        throw RenderError("cannot write PNG file " + file.string() + ": " + reason);
    }
}

}  // namespace Engine
