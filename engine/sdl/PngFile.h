#pragma once
// PNG files (and the game's packed pictures, PackedPicture) to and from images in memory, through
// libpng.
#include <filesystem>
#include <span>

#include "engine/render/Image.h"

namespace Engine {

// Throws RenderError naming the file when it cannot be read or decoded.
Image LoadPng(const std::filesystem::path& file);
// PNG stripes of one width stacked top to bottom into one image, decoded side by side
// (PngStripes): a big page decodes in about the time of one stripe.
Image LoadPngStripes(std::span<const std::filesystem::path> stripes);
// Written to a temporary file and renamed, so a reader never sees half a picture.
void SavePng(const Image& image, const std::filesystem::path& file);

}  // namespace Engine
