#pragma once
// The size a PNG file declares in its header, read without decoding the picture: enough for the
// headless renderer to give images their native size.
#include <filesystem>

#include "engine/render/Texture.h"

namespace Engine {

// Throws RenderError when the file cannot be read or is not a PNG.
TextureSize ReadPngSize(const std::filesystem::path& file);

}  // namespace Engine
