#pragma once
// The fonts of the text fallback chain, found at run time among the Debian font packages the game
// depends on (fonts-dejavu-core for Latin and symbols such as "✚", fonts-wqy-microhei for Chinese
// and "￥"). Nothing is downloaded.
#include <filesystem>
#include <vector>

namespace Engine {

// The chain in order of preference: `override` as given when it is not empty, else the known
// locations that exist on this machine.
std::vector<std::filesystem::path> FindFonts(
    const std::vector<std::filesystem::path>& override = {});

}  // namespace Engine
