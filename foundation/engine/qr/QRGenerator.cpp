#include "foundation/engine/qr/QRGenerator.h"

#include <qrencode.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>

namespace KPlugin::QR {

namespace {

using Symbol = std::unique_ptr<QRcode, decltype(&QRcode_free)>;

Symbol Encode(std::string_view text, int level) {
    if (text.empty()) throw std::invalid_argument("a QR code needs a text to encode");
    if (text.find('\0') != std::string_view::npos)
        throw std::invalid_argument("a QR code text cannot hold a NUL character");
    if (level < QR_ECLEVEL_L || level > QR_ECLEVEL_H)
        throw std::invalid_argument("QR error-correction level " + std::to_string(level) +
                                    " is not 0 to 3");

    // Version 0 asks for the smallest symbol; the byte-mode hint lets the encoder split the text
    // into numeric, alphanumeric and byte runs as they fit best (UTF-8 goes in as bytes).
    const std::string terminated(text);
    errno = 0;
    Symbol symbol(
        QRcode_encodeString(terminated.c_str(), 0, static_cast<QRecLevel>(level), QR_MODE_8, 1),
        &QRcode_free);
    if (!symbol) {
        if (errno == ERANGE)
            throw std::length_error("a text of " + std::to_string(text.size()) +
                                    " bytes is too long for a QR code");
        throw std::runtime_error("the QR code could not be made (error " + std::to_string(errno) +
                                 ")");
    }
    return symbol;
}

}  // namespace

Engine::Image QRGenerator::EncodeString(std::string_view text) {
    return EncodeString(text, Engine::Color::Black(), Engine::Color::White());
}

Engine::Image QRGenerator::EncodeString(std::string_view text, Engine::Color dark,
                                        Engine::Color light) {
    return EncodeString(text, dark, light, QR_ECLEVEL_L);
}

Engine::Image QRGenerator::EncodeString(std::string_view text, Engine::Color dark,
                                        Engine::Color light, int level) {
    const Symbol symbol = Encode(text, level);
    const int modules = symbol->width;
    const int side = (modules + 2 * QUIET_ZONE_MODULES) * PIXELS_PER_MODULE;
    const Engine::Color32 darkPixel = Engine::Color32::FromFloats(dark.r, dark.g, dark.b, dark.a);
    Engine::Image picture(side, side,
                          Engine::Color32::FromFloats(light.r, light.g, light.b, light.a));

    for (int row = 0; row < modules; ++row) {
        // Paint the band's first pixel row, then copy it down the band.
        const int top = (row + QUIET_ZONE_MODULES) * PIXELS_PER_MODULE;
        for (int column = 0; column < modules; ++column) {
            // The lowest bit of each module's byte says dark; the others are the encoder's notes.
            if ((symbol->data[row * modules + column] & 1) == 0) continue;
            const int left = (column + QUIET_ZONE_MODULES) * PIXELS_PER_MODULE;
            for (int x = left; x < left + PIXELS_PER_MODULE; ++x) picture.Set(x, top, darkPixel);
        }
        const std::uint8_t* first =
            picture.Data() + static_cast<std::size_t>(top) * picture.Pitch();
        for (int y = top + 1; y < top + PIXELS_PER_MODULE; ++y)
            std::memcpy(picture.Data() + static_cast<std::size_t>(y) * picture.Pitch(), first,
                        picture.Pitch());
    }
    return picture;
}

}  // namespace KPlugin::QR
