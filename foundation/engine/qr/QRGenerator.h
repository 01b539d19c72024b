#pragma once
// Turns a text into a QR code picture (ISO/IEC 18004): the smallest symbol and the encodings
// (numeric, alphanumeric, byte) that hold the text, a quiet zone of 4 modules on every side and
// 20 pixels per module, so the picture's side is (modules per side + 8) x 20. The picture is an
// RGBA image; a renderer's CreateTexture makes it a texture.
//
// Refused with std::invalid_argument: an empty text, a text holding a NUL character, and an
// error-correction level outside 0 to 3. A text too long for the largest symbol is refused with
// std::length_error.
#include <string_view>

#include "engine/core/Color.h"
#include "engine/render/Image.h"

namespace KPlugin::QR {

class QRGenerator {
public:
    QRGenerator() = delete;

    static constexpr int PIXELS_PER_MODULE = 20;
    static constexpr int QUIET_ZONE_MODULES = 4;

    // Error-correction level L, black modules on white.
    static Engine::Image EncodeString(std::string_view text);
    // Level L with the given colours for dark and light modules.
    static Engine::Image EncodeString(std::string_view text, Engine::Color dark,
                                      Engine::Color light);
    // `level`: 0 = L (7 %), 1 = M (15 %), 2 = Q (25 %), 3 = H (30 %) of the symbol recoverable.
    static Engine::Image EncodeString(std::string_view text, Engine::Color dark,
                                      Engine::Color light, int level);
};

}  // namespace KPlugin::QR
