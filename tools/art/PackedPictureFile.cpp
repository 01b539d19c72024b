#include "tools/art/PackedPictureFile.h"

#include <utility>

#include "engine/render/PackedPicture.h"
#include "foundation/files/AtomicFile.h"

namespace ArtTools {

void WritePackedPicture(const Engine::Image& image, const std::filesystem::path& file, int bands) {
    // The image is R, G, B, A; a packed picture is B, G, R, A.
    Engine::Image swapped = image;
    for (int y = 0; y < swapped.Height(); ++y) {
        std::uint8_t* row = swapped.Data() + static_cast<std::size_t>(y) * swapped.Pitch();
        for (int x = 0; x < swapped.Width(); ++x) std::swap(row[4 * x], row[4 * x + 2]);
    }
    KPlugin::Files::WriteFileAtomically(
        file, Engine::PackedPicture::Encode(swapped.Data(), swapped.Pitch(),
                                            {swapped.Width(), swapped.Height()}, bands));
}

}  // namespace ArtTools
