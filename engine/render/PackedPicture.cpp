/*
 * Reads, checks, decodes and writes pictures stored as separately compressed horizontal bands. The
 * constructor loads the whole file into data_ and turns the band table into bands_, whose offsets
 * point into data_, so the compressed bytes stay with the object. It refuses bands that fall
 * outside the picture or the file, and DecodeInto relies on those checks when it writes the bands
 * side by side. Encode builds the same layout as one string, so a change to the header has to be
 * made in both.
 */
#include "engine/render/PackedPicture.h"

#include <zstd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <memory>
#include <thread>

#include "engine/render/OpaquePixels.h"
#include "engine/render/Renderer.h"

namespace Engine {
namespace {

constexpr std::array<char, 8> MAGIC{'B', 'S', 'P', 'I', 'X', '\r', '\n', '\x1a'};
// The constructor accepts this version alone, so raising it makes every file written before
// unreadable until it is built again.
constexpr std::uint32_t VERSION = 1;
constexpr std::uint32_t OPAQUE_FLAG = 1;
// Also bounds the threads of one DecodeInto: at most 255 besides the caller's.
constexpr std::uint32_t MOST_BANDS = 256;

// Assembled byte by byte, so the machine's byte order and the alignment of `at` do not matter: the
// bytes 00 01 00 00 give 256. The caller makes sure that at + 4 lies within the data.
std::uint32_t Word(const std::string& data, std::size_t at) {
    const auto* p = reinterpret_cast<const unsigned char*>(data.data() + at);
    return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 |
           std::uint32_t{p[3]} << 24;
}

// The inverse of Word: the lowest byte goes first.
void PutWord(std::string& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>(value >> shift));
}

}  // namespace

bool PackedPicture::IsPacked(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::array<char, MAGIC.size()> head{};
    // A file that cannot be opened or is shorter than the magic fails the read and counts as not
    // packed.
    return in.read(head.data(), head.size()) && head == MAGIC;
}

PackedPicture::PackedPicture(const std::filesystem::path& file) : file_(file) {
    // Opened at its end, so that tellg gives the file's size.
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) throw RenderError("cannot open picture file " + file.string());
    data_.resize(static_cast<std::size_t>(in.tellg()));
    in.seekg(0);
    if (!in.read(data_.data(), static_cast<std::streamsize>(data_.size())))
        throw RenderError("cannot read picture file " + file.string());
    auto refuse = [&file](const std::string& why) {
        return RenderError("not a picture this game reads: " + file.string() + ": " + why);
    };
    // 8 + 20 = 28 bytes; the band table starts here, 8 bytes for each band.
    constexpr std::size_t FIXED = MAGIC.size() + 5 * 4;
    if (data_.size() < FIXED || std::memcmp(data_.data(), MAGIC.data(), MAGIC.size()) != 0)
        throw refuse("no header");
    if (Word(data_, 8) != VERSION) throw refuse("version " + std::to_string(Word(data_, 8)));
    const std::uint32_t width = Word(data_, 12), height = Word(data_, 16);
    const std::uint32_t count = Word(data_, 24);
    if (width == 0 || height == 0 || width > 16384 || height > 16384)
        throw refuse("an impossible size");
    // The count is bounded before it is multiplied, so the table takes at most 2048 bytes. Three
    // bands need a file of at least 28 + 24 = 52 bytes.
    if (count == 0 || count > MOST_BANDS || data_.size() < FIXED + count * 8)
        throw refuse("an impossible band count");
    size_ = {static_cast<int>(width), static_cast<int>(height)};
    opaque_ = (Word(data_, 20) & OPAQUE_FLAG) != 0;
    std::size_t offset = FIXED + count * 8;
    int top = 0;
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint32_t rows = Word(data_, FIXED + i * 8);
        const std::uint32_t size = Word(data_, FIXED + i * 8 + 4);
        // Both limits are what remains: top never passes the height and offset never passes the
        // file's size, so neither subtraction can wrap, whatever numbers the table holds. Adding
        // first and comparing afterwards could overflow.
        if (rows == 0 || rows > height - static_cast<std::uint32_t>(top) ||
            size > data_.size() - offset) {
            throw refuse("band " + std::to_string(i) + " outside the picture or the file");
        }
        bands_.push_back({top, static_cast<int>(rows), offset, size});
        top += static_cast<int>(rows);
        offset += size;
    }
    // Too many rows were refused above, so this catches a table that stops short and would leave
    // the caller's last rows unwritten.
    if (top != size_.height) throw refuse("the bands do not add up to the picture's height");
}

void PackedPicture::DecodeInto(std::uint8_t* rows, int pitch) const {
    const std::size_t rowBytes = static_cast<std::size_t>(size_.width) * 4;
    // One slot for each band, made before any thread starts, so the threads write to different
    // strings and need no lock. An exception leaving a thread's function would end the program, so
    // a zstd failure is noted here and thrown later by the calling thread.
    std::vector<std::string> failures(bands_.size());
    auto decode = [&](std::size_t i) {
        const Band& band = bands_[i];
        const std::size_t bytes = rowBytes * static_cast<std::size_t>(band.rows);
        std::uint8_t* first = rows + static_cast<std::size_t>(band.top) * pitch;
        // Rows end to end decode in place; rows with a gap between them go through one buffer.
        std::vector<std::uint8_t> packed;
        std::uint8_t* out = first;
        if (static_cast<std::size_t>(pitch) != rowBytes) {
            packed.resize(bytes);
            out = packed.data();
        }
        const std::size_t made = ZSTD_decompress(out, bytes, data_.data() + band.offset, band.size);
        // A frame that holds fewer bytes than its rows need is no error to zstd, so the length is
        // compared as well.
        if (ZSTD_isError(made) || made != bytes) {
            failures[i] = "cannot read the pixels of " + file_.string() + ": band " +
                          std::to_string(i) + ": " +
                          (ZSTD_isError(made) ? ZSTD_getErrorName(made) : "too short");
            return;
        }
        // `packed` is empty when the band was decoded in place, and nothing is copied then.
        for (int y = 0; !packed.empty() && y < band.rows; ++y)
            std::memcpy(first + static_cast<std::size_t>(y) * pitch, packed.data() + y * rowBytes,
                        rowBytes);
    };
    {
        // The first band decodes on the calling thread; a picture of one band starts no thread.
        std::vector<std::jthread> workers;
        for (std::size_t i = 1; i < bands_.size(); ++i) workers.emplace_back(decode, i);
        decode(0);
    }
    // The workers were joined when their vector went out of scope, so no thread writes to
    // `failures` any more. The topmost band that failed is the one reported.
    for (const std::string& failure : failures) {
        if (!failure.empty()) throw RenderError(failure);
    }
}

std::string PackedPicture::Encode(const std::uint8_t* rows, int pitch, TextureSize size, int bands,
                                  int level) {
    // No more bands than rows, since the constructor refuses a band without rows.
    bands = std::clamp(bands, 1, std::min<int>(MOST_BANDS, size.height));
    const std::size_t rowBytes = static_cast<std::size_t>(size.width) * 4;
    std::vector<std::string> frames;
    std::vector<int> heights;
    for (int band = 0, top = 0; band < bands; ++band) {
        // Each edge is computed from the full height, so rounding does not add up: 10 rows in 3
        // bands end at 3, 6 and 10, which makes bands of 3, 3 and 4 rows.
        const int bottom = size.height * (band + 1) / bands;
        std::string raw;
        // Copying row by row leaves out the gap between rows, so a frame holds exactly rows *
        // width * 4 bytes, the length DecodeInto expects.
        for (int y = top; y < bottom; ++y)
            raw.append(reinterpret_cast<const char*>(rows) + static_cast<std::size_t>(y) * pitch,
                       rowBytes);
        std::string frame(ZSTD_compressBound(raw.size()), '\0');
        // Each frame carries a checksum, so damaged pixels are refused rather than shown.
        const std::unique_ptr<ZSTD_CCtx, decltype(&ZSTD_freeCCtx)> context(ZSTD_createCCtx(),
                                                                           ZSTD_freeCCtx);
        ZSTD_CCtx_setParameter(context.get(), ZSTD_c_compressionLevel, level);
        ZSTD_CCtx_setParameter(context.get(), ZSTD_c_checksumFlag, 1);
        const std::size_t made =
            ZSTD_compress2(context.get(), frame.data(), frame.size(), raw.data(), raw.size());
        if (ZSTD_isError(made))
            throw RenderError(std::string("cannot compress a picture: ") + ZSTD_getErrorName(made));
        frame.resize(made);
        frames.push_back(std::move(frame));
        heights.push_back(bottom - top);
        top = bottom;
    }
    std::string out(MAGIC.begin(), MAGIC.end());
    PutWord(out, VERSION);
    PutWord(out, static_cast<std::uint32_t>(size.width));
    PutWord(out, static_cast<std::uint32_t>(size.height));
    PutWord(out, AllOpaque(rows, pitch, size) ? OPAQUE_FLAG : 0);
    PutWord(out, static_cast<std::uint32_t>(bands));
    // The table stores sizes but no offsets: the constructor adds the sizes up, so the frames must
    // follow in the same order with nothing between them.
    for (int band = 0; band < bands; ++band) {
        PutWord(out, static_cast<std::uint32_t>(heights[band]));
        PutWord(out, static_cast<std::uint32_t>(frames[band].size()));
    }
    for (const std::string& frame : frames) out += frame;
    return out;
}

}  // namespace Engine
