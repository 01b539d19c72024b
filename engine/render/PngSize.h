#pragma once
// The size a PNG file declares in its header, read without decoding the picture: enough for the
// headless renderer to give images their native size.
#include <filesystem>
#include <span>

#include "engine/render/Texture.h"

namespace Engine {

// Throws RenderError when the file cannot be read or is not a PNG.
TextureSize ReadPngSize(const std::filesystem::path& file);
// The size of a picture made of PNG stripes stacked top to bottom, or of one packed picture
// (PackedPicture); stripes of different widths (or none at all) throw RenderError.
TextureSize ReadStripesSize(std::span<const std::filesystem::path> stripes);

}  // namespace Engine
