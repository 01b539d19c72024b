#pragma once
// Writes a picture as the game's packed picture (engine/render/PackedPicture.h), the form the
// content build packages textures and atlas pages in beside their PNGs.
#include <filesystem>

#include "engine/render/Image.h"

namespace ArtTools {

// Atomically; `bands` is how many threads the game may decode it on.
void WritePackedPicture(const Engine::Image& image, const std::filesystem::path& file, int bands);

}  // namespace ArtTools
