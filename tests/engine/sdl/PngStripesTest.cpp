/*
 * Cuts a small picture into horizontal PNG stripes in a temporary folder and checks that
 * LoadPngStripes rebuilds the same pixels. Both renderers take the same list of stripes and must
 * report the size of the joined picture. The other half hands over lists that cannot be joined and
 * searches the error text for the name of the stripe at fault. Stripes are stacked in the order of
 * the vector, so a list has to run from the top of the picture down.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "engine/render/HeadlessRenderer.h"
#include "engine/sdl/OffscreenRenderer.h"
#include "engine/sdl/PngFile.h"

namespace Engine {
namespace {

// Every pixel different, so a stripe stacked in the wrong place or a row out of step shows.
Image Numbered(int width, int height) {
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // For the 6 x 9 picture used here the products peak at 100 and 160, so no value wraps
            // in its byte. Alpha differs per row too, so a loader that dropped it would be caught.
            image.Set(x, y,
                      {static_cast<std::uint8_t>(x * 20), static_cast<std::uint8_t>(y * 20), 90,
                       static_cast<std::uint8_t>(255 - y)});
        }
    }
    return image;
}

class PngStripesTest : public TempFolder {
protected:
    // The rows [top, top + height) of `source` as the PNG file `name`.
    std::filesystem::path SaveRows(const Image& source, int top, int height,
                                   const std::string& name) {
        Image rows = Image::ForOverwrite(source.Width(), height);
        // Both images have the same width, so whole rows move in one run: top 8 with height 1
        // copies just the last of nine rows.
        std::copy_n(source.Data() + static_cast<std::size_t>(top) * source.Pitch(),
                    static_cast<std::size_t>(height) * source.Pitch(), rows.Data());
        SavePng(rows, dir_ / name);
        return dir_ / name;
    }

    const Image whole = Numbered(6, 9);
};

TEST_F(PngStripesTest, StripesStackIntoThePictureTheyWereCutFrom) {
    const std::vector<std::filesystem::path> stripes{SaveRows(whole, 0, 4, "a.png"),
                                                     SaveRows(whole, 4, 4, "b.png"),
                                                     SaveRows(whole, 8, 1, "c.png")};
    const Image loaded = LoadPngStripes(stripes);
    // The sizes are asserted first because std::equal below reads as many bytes from `loaded` as
    // `whole` has.
    ASSERT_EQ(loaded.Width(), whole.Width());
    ASSERT_EQ(loaded.Height(), whole.Height());
    EXPECT_TRUE(
        std::equal(whole.Data(), whole.Data() + whole.Pitch() * whole.Height(), loaded.Data()));

    OffscreenRenderer renderer{{8, 8}};
    EXPECT_EQ(renderer.SizeOf(renderer.LoadTexture(stripes)), (TextureSize{6, 9}));
    HeadlessRenderer headless;
    EXPECT_EQ(headless.SizeOf(headless.LoadTexture(stripes)), (TextureSize{6, 9}))
        << "from the headers alone";
}

TEST_F(PngStripesTest, ABadStripeIsRefusedByName) {
    const std::filesystem::path top = SaveRows(whole, 0, 4, "top.png");
    SavePng(Numbered(5, 4), dir_ / "narrow.png");
    // A stripe whose header reads but whose pixels are cut short fails on its worker thread.
    const std::filesystem::path cut = SaveRows(whole, 4, 5, "cut.png");
    // A PNG ends with a 12-byte IEND chunk, so taking off 20 bytes also cuts into the chunk before
    // it.
    std::filesystem::resize_file(cut, std::filesystem::file_size(cut) - 20);
    struct Case {
        const char* why;
        std::vector<std::filesystem::path> stripes;
        std::string named;
    };
    const Case cases[] = {
        {"missing", {top, dir_ / "missing.png"}, "missing.png"},
        {"narrower than the rest", {top, dir_ / "narrow.png"}, "narrow.png"},
        {"truncated", {top, cut}, "cut.png"},
        {"none at all", {}, "at least one"},
    };
    for (const Case& c : cases) {
        try {
            LoadPngStripes(c.stripes);
            ADD_FAILURE() << c.why << ": loaded";
        } catch (const RenderError& e) {
            EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos)
                << c.why << ": " << e.what();
        }
    }
    HeadlessRenderer headless;
    EXPECT_THROW(headless.LoadTexture(std::vector{top, dir_ / "narrow.png"}), RenderError);
}

}  // namespace
}  // namespace Engine
