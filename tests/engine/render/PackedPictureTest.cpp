// The packed picture the content build makes of every packaged texture: what is packed comes back
// pixel for pixel, however the rows are laid out, and a file that is not one is refused by name.
#include "engine/render/PackedPicture.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Renderer.h"
#include "tests/engine/support/ScratchFolder.h"

namespace Engine {
namespace {

// Every pixel differs; alpha 255 only when `opaque`.
std::vector<std::uint8_t> Pixels(TextureSize size, bool opaque) {
    // Widening the width first makes the whole product size_t, so it cannot overflow int.
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(size.width) * size.height * 4);
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i] = static_cast<std::uint8_t>(i * 7 + i / 5);
    // Alpha is the fourth byte of each pixel. When not opaque the loop never runs and the pattern
    // stays; its first alpha is 3 * 7 + 0 = 21, so such a picture really has transparency.
    for (std::size_t i = 3; opaque && i < rows.size(); i += 4) rows[i] = 255;
    return rows;
}

// Writes test files into a scratch folder held by the fixture. Writing a name again is how the
// loops below reuse one path for case after case.
class PackedPictureTest : public testing::Test {
protected:
    std::filesystem::path Write(const std::string& name, const std::string& bytes) {
        const std::filesystem::path file = folder.Path() / name;
        Testing::WriteFileForTest(file, bytes);
        return file;
    }
    Testing::ScratchFolder folder;
};

TEST_F(PackedPictureTest, ComesBackAsPackedInRowsOfAnyPitch) {
    struct Case {
        TextureSize size;
        int bands;
        bool opaque;
        int pitchGap;  // bytes after each row of the destination
    };
    // The sizes stress the split into bands: one band, 33 rows that four bands cannot share
    // evenly, 40 rows in eight equal bands, and two rows for eight requested bands. Two cases also
    // leave a gap after each destination row.
    for (const Case& c : {Case{{7, 5}, 1, false, 0}, Case{{64, 33}, 4, true, 0},
                          Case{{9, 40}, 8, false, 12}, Case{{3, 2}, 8, true, 4}}) {
        SCOPED_TRACE(std::to_string(c.size.width) + "x" + std::to_string(c.size.height));
        const std::vector<std::uint8_t> pixels = Pixels(c.size, c.opaque);
        const int rowBytes = c.size.width * 4;
        const auto file =
            Write("p.pix", PackedPicture::Encode(pixels.data(), rowBytes, c.size, c.bands));
        ASSERT_TRUE(PackedPicture::IsPacked(file));
        const PackedPicture picture(file);
        EXPECT_EQ(picture.Size(), c.size);
        EXPECT_EQ(picture.Opaque(), c.opaque);
        const int pitch = rowBytes + c.pitchGap;
        // The filler byte makes stray writes visible. For 9 pixels and a gap of 12, each row has
        // 36 picture bytes in a pitch of 48, and the last 12 must still hold the filler.
        std::vector<std::uint8_t> decoded(static_cast<std::size_t>(pitch) * c.size.height, 0xab);
        picture.DecodeInto(decoded.data(), pitch);
        for (int y = 0; y < c.size.height; ++y) {
            // Rows are compared one at a time because source and destination advance by different
            // pitches.
            ASSERT_TRUE(std::equal(pixels.begin() + y * rowBytes,
                                   pixels.begin() + (y + 1) * rowBytes,
                                   decoded.begin() + y * pitch))
                << "row " << y;
            for (int gap = 0; gap < c.pitchGap; ++gap)
                ASSERT_EQ(decoded[y * pitch + rowBytes + gap], 0xab) << "beyond row " << y;
        }
    }
}

TEST_F(PackedPictureTest, RefusesWhatIsNoPackedPictureNamingTheFile) {
    const std::vector<std::uint8_t> pixels = Pixels({8, 8}, false);
    const std::string good = PackedPicture::Encode(pixels.data(), 32, {8, 8}, 2);
    std::string wrongVersion = good;
    // The damaged copies patch fixed byte positions, so a change to the header layout has to be
    // carried over to these indices, or the cases no longer test what their labels say.
    wrongVersion[8] = 9;
    std::string tooTall = good;
    tooTall[28] = 9;  // the first band's rows: more than the picture has
    std::string badFrame = good;
    // XOR with a nonzero value changes the byte whatever it held, which a plain assignment could
    // not promise.
    badFrame[badFrame.size() - 3] ^= 0x5a;  // inside the last band's compressed pixels
    struct Case {
        const char* what;
        std::string bytes;
        // False means the constructor itself has to refuse the file. Damaged pixels pass the
        // header checks and come to light in DecodeInto.
        bool headerReads;
    };
    const Case cases[] = {
        {"a PNG", "\x89PNG\r\n\x1a\n and the rest", false},
        {"cut inside the header", good.substr(0, 20), false},
        {"cut inside the bands", good.substr(0, good.size() - 10), false},
        {"another version", wrongVersion, false},
        {"bands beyond the picture", tooTall, false},
        {"damaged pixels", badFrame, true},
    };
    for (const Case& c : cases) {
        const auto file = Write("bad.pix", c.bytes);
        try {
            const PackedPicture picture(file);
            ASSERT_TRUE(c.headerReads) << c.what << ": read as a picture";
            std::vector<std::uint8_t> rows(8 * 8 * 4);
            picture.DecodeInto(rows.data(), 32);
            // Reached only if both the constructor and DecodeInto returned without throwing.
            ADD_FAILURE() << c.what << ": decoded";
        } catch (const RenderError& e) {
            // The message must contain the path, so a failed load can be traced to its file.
            // Exceptions of unrelated types are not caught here and fail the test.
            EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos)
                << c.what << ": " << e.what();
        }
    }
    // For a path with no file, IsPacked answers false instead of throwing, so it can be asked
    // before anything is opened.
    EXPECT_FALSE(PackedPicture::IsPacked(folder.Path() / "missing.pix"));
}

}  // namespace
}  // namespace Engine
