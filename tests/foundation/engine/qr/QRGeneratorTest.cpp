// QR pictures: symbol size chosen by text and level, module layout, colours and refused input,
// and every picture read back by an independent decoder.
#include "foundation/engine/qr/QRGenerator.h"

#include <gtest/gtest.h>
#include <zbar.h>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace KPlugin::QR {
namespace {

using Engine::Color32;
using Engine::Image;

constexpr int MODULE = QRGenerator::PIXELS_PER_MODULE;
constexpr int QUIET = QRGenerator::QUIET_ZONE_MODULES;

int ModulesPerSide(const Image& picture) { return picture.Width() / MODULE - 2 * QUIET; }

// The colour of a symbol module (quiet zone excluded), read at the module's centre.
Color32 Module(const Image& picture, int column, int row) {
    return picture.At((column + QUIET) * MODULE + MODULE / 2, (row + QUIET) * MODULE + MODULE / 2);
}

// The 7 x 7 finder pattern whose top-left module is (column, row): a dark ring, a light ring and
// a dark 3 x 3 centre.
bool IsFinder(const Image& picture, int column, int row, Color32 dark) {
    for (int y = 0; y < 7; ++y) {
        for (int x = 0; x < 7; ++x) {
            const bool outerRing = x == 0 || x == 6 || y == 0 || y == 6;
            const bool centre = x >= 2 && x <= 4 && y >= 2 && y <= 4;
            if ((Module(picture, column + x, row + y) == dark) != (outerRing || centre))
                return false;
        }
    }
    return true;
}

// What a scanner reads from the picture, composited over white as a screen would show it; none
// when it finds no symbol or more than one.
std::optional<std::string> Scan(const Image& picture) {
    std::vector<std::uint8_t> grey(static_cast<std::size_t>(picture.Width()) * picture.Height());
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            const Color32 pixel = picture.At(x, y);
            const int luminance = (299 * pixel.r + 587 * pixel.g + 114 * pixel.b) / 1000;
            grey[static_cast<std::size_t>(y) * picture.Width() + x] =
                static_cast<std::uint8_t>((luminance * pixel.a + 255 * (255 - pixel.a)) / 255);
        }
    }
    zbar::ImageScanner scanner;
    scanner.set_config(zbar::ZBAR_NONE, zbar::ZBAR_CFG_ENABLE, 0);
    scanner.set_config(zbar::ZBAR_QRCODE, zbar::ZBAR_CFG_ENABLE, 1);
    zbar::Image image(static_cast<unsigned>(picture.Width()),
                      static_cast<unsigned>(picture.Height()), "Y800", grey.data(), grey.size());
    if (scanner.scan(image) != 1) return std::nullopt;
    return image.symbol_begin()->get_data();
}

struct SizeCase {
    const char* why;
    std::string text;
    int level;
    int modules;
};

// Capacities of the smallest symbols: version 1 (21 modules) holds 41 digits, 25 alphanumeric
// characters or 17 bytes at level L, and 7 bytes at level H; version 2 (25) holds 32 bytes at L
// and 14 at H; version 3 (29) holds 24 bytes at H.
TEST(QRGeneratorTest, TheSmallestSymbolThatHoldsTheTextIsChosen) {
    const SizeCase cases[] = {
        {"17 bytes fill version 1 at L", "abcdefghijklmnopq", 0, 21},
        {"an 18th byte needs version 2", "abcdefghijklmnopqr", 0, 25},
        {"41 digits fit version 1 when encoded as numbers", std::string(41, '7'), 0, 21},
        {"a 42nd digit needs version 2", std::string(42, '7'), 0, 25},
        {"25 capitals, digits and spaces fit version 1 as alphanumerics",
         "HELLO WORLD 0123456789ABC", 0, 21},
        {"M holds 14 bytes in version 1", "abcdefghijklmn", 1, 21},
        {"Q holds 11 bytes in version 1", "abcdefghijk", 2, 21},
        {"H holds 14 bytes in version 2", "abcdefghijklmn", 3, 25},
        {"17 bytes need version 3 at H", "abcdefghijklmnopq", 3, 29},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(c.why);
        const Image picture = QRGenerator::EncodeString(c.text, Engine::Color::Black(),
                                                        Engine::Color::White(), c.level);
        EXPECT_EQ(picture.Width(), (c.modules + 8) * MODULE);
        EXPECT_EQ(picture.Height(), picture.Width());
        EXPECT_EQ(ModulesPerSide(picture), c.modules);
        EXPECT_EQ(Scan(picture), c.text);
    }
}

TEST(QRGeneratorTest, TheDefaultPictureIsBlackModulesOnWhiteInWholeModuleSquares) {
    const Image picture = QRGenerator::EncodeString("https://example.com/find-password?user=42");
    const int modules = ModulesPerSide(picture);
    ASSERT_GT(modules, 21);

    bool sawBlack = false;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            const Color32 pixel = picture.At(x, y);
            ASSERT_TRUE(pixel == Color32::Black() || pixel == Color32::White()) << x << "," << y;
            sawBlack = sawBlack || pixel == Color32::Black();
            const int column = x / MODULE - QUIET;
            const int row = y / MODULE - QUIET;
            const bool quiet = column < 0 || row < 0 || column >= modules || row >= modules;
            ASSERT_EQ(pixel, quiet ? Color32::White() : Module(picture, column, row))
                << x << "," << y;
        }
    }
    EXPECT_TRUE(sawBlack);

    // Finder patterns in three corners only: a mirrored or turned picture would not read.
    EXPECT_TRUE(IsFinder(picture, 0, 0, Color32::Black()));
    EXPECT_TRUE(IsFinder(picture, modules - 7, 0, Color32::Black()));
    EXPECT_TRUE(IsFinder(picture, 0, modules - 7, Color32::Black()));
    EXPECT_FALSE(IsFinder(picture, modules - 7, modules - 7, Color32::Black()));
}

TEST(QRGeneratorTest, GivenColoursPaintTheDarkAndLightModules) {
    const Engine::Color navy(0, 0, 0.5f, 1);
    const Engine::Color clear(1, 1, 1, 0);
    const Image picture = QRGenerator::EncodeString("12345", navy, clear);

    const Color32 dark = Color32::FromFloats(0, 0, 0.5f, 1);
    const Color32 light = Color32::FromFloats(1, 1, 1, 0);
    EXPECT_EQ(picture.At(0, 0), light);
    EXPECT_TRUE(IsFinder(picture, 0, 0, dark));
    EXPECT_EQ(Module(picture, 7, 0), light) << "the separator beside the finder";
}

TEST(QRGeneratorTest, EveryLevelAndColourPairScansBackToTheText) {
    const Engine::Color navy(0, 0, 0.5f, 1);
    const Engine::Color clear(1, 1, 1, 0);
    const std::string texts[] = {"https://example.com/find-password?user=42&lang=zh", "0123456789",
                                 "BALL SORT 2026", "玩家 名字 ✓"};
    for (const std::string& text : texts) {
        for (int level = 0; level <= 3; ++level) {
            SCOPED_TRACE(text + " at level " + std::to_string(level));
            EXPECT_EQ(Scan(QRGenerator::EncodeString(text, navy, clear, level)), text);
        }
    }
    EXPECT_EQ(Scan(QRGenerator::EncodeString(std::string(300, 'q'))), std::string(300, 'q'));
}

TEST(QRGeneratorTest, UnusableInputIsRefused) {
    const Engine::Color black = Engine::Color::Black();
    const Engine::Color white = Engine::Color::White();
    EXPECT_THROW(QRGenerator::EncodeString(""), std::invalid_argument);
    EXPECT_THROW(QRGenerator::EncodeString(std::string("ab\0cd", 5)), std::invalid_argument);
    EXPECT_THROW(QRGenerator::EncodeString("abc", black, white, -1), std::invalid_argument);
    EXPECT_THROW(QRGenerator::EncodeString("abc", black, white, 4), std::invalid_argument);
    // The largest symbol holds 2953 bytes at level L and 1273 at H.
    EXPECT_NO_THROW(QRGenerator::EncodeString(std::string(2953, 'a')));
    EXPECT_THROW(QRGenerator::EncodeString(std::string(2954, 'a')), std::length_error);
    EXPECT_THROW(QRGenerator::EncodeString(std::string(1274, 'a'), black, white, 3),
                 std::length_error);
}

}  // namespace
}  // namespace KPlugin::QR
