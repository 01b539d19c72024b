/*
 * Picks the fonts to use: the caller's list if it has one, else those of a fixed table that are
 * present.
 */
#include "engine/sdl/FontFinder.h"

#include <system_error>

namespace Engine {

std::vector<std::filesystem::path> FindFonts(const std::vector<std::filesystem::path>& override) {
    if (!override.empty()) return override;
    static const char* const KNOWN[] = {
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
        "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
        "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf",
        "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
    };
    std::vector<std::filesystem::path> found;
    for (const char* path : KNOWN) {
        // With an error code, a path that cannot be examined counts as absent instead of throwing.
        // The result may be empty.
        std::error_code error;
        if (std::filesystem::is_regular_file(path, error)) found.emplace_back(path);
    }
    return found;
}

}  // namespace Engine
