/*
 * Decodes a picture cut into PNG stripes on several threads. The constructor opens the files in
 * order, checks the widths and adds up the heights. DecodeInto then gives each stripe its own
 * block of rows in the caller's buffer, so the threads write to separate memory and need no lock.
 */
#include "engine/sdl/PngStripes.h"

#include <png.h>

#include <string>
#include <thread>

#include "engine/render/Renderer.h"

namespace Engine {

// One PNG whose header has been read; its pixels are decoded later, into rows the caller owns.
class PngStripes::Stripe {
public:
    explicit Stripe(const std::filesystem::path& file) : file_(file) {
        png_.version = PNG_IMAGE_VERSION;
        if (!png_image_begin_read_from_file(&png_, file.c_str())) Fail("cannot load PNG file ");
    }
    ~Stripe() { png_image_free(&png_); }
    Stripe(const Stripe&) = delete;
    Stripe& operator=(const Stripe&) = delete;

    int Width() const { return static_cast<int>(png_.width); }
    int Height() const { return static_cast<int>(png_.height); }
    const std::filesystem::path& File() const { return file_; }

    void DecodeInto(std::uint8_t* rows, int pitch, PixelOrder order) {
        png_.format = order == PixelOrder::Rgba ? PNG_FORMAT_RGBA : PNG_FORMAT_BGRA;
        if (!png_image_finish_read(&png_, nullptr, rows, pitch, nullptr))
            Fail("cannot read the pixels of ");
    }

private:
    // After a failed decode the destructor frees the image a second time; libpng allows this, as
    // the first call clears its internal pointer.
    [[noreturn]] void Fail(const std::string& what) {
        const std::string reason = what + file_.string() + ": " + png_.message;
        png_image_free(&png_);  // the destructor does not run for a constructor that throws
        throw RenderError(reason);
    }

    std::filesystem::path file_;
    png_image png_{};
};

PngStripes::PngStripes(std::span<const std::filesystem::path> stripes) {
    if (stripes.empty()) throw RenderError("a picture needs at least one PNG file");
    for (const std::filesystem::path& file : stripes) {
        // Stored before the width is tested, so the first stripe is compared with itself and
        // passes.
        const Stripe& stripe = *stripes_.emplace_back(std::make_unique<Stripe>(file));
        if (stripe.Width() != stripes_.front()->Width()) {
            throw RenderError(
                "PNG stripe " + file.string() + " is " + std::to_string(stripe.Width()) +
                " pixels wide, the stripes above it " + std::to_string(stripes_.front()->Width()));
        }
        size_.height += stripe.Height();
    }
    size_.width = stripes_.front()->Width();
}

PngStripes::~PngStripes() = default;

void PngStripes::DecodeInto(std::uint8_t* rows, int pitch, PixelOrder order) {
    // One slot per stripe, sized before the threads start, lets each write its own message without
    // a lock. The error has to be caught inside `decode`, since an exception leaving a thread's
    // function ends the program.
    std::vector<std::string> failures(stripes_.size());
    auto decode = [&](std::size_t i, int top) {
        try {
            stripes_[i]->DecodeInto(rows + static_cast<std::size_t>(top) * pitch, pitch, order);
        } catch (const RenderError& e) {
            failures[i] = e.what();
        }
    };
    {
        // The first stripe decodes on the calling thread; a single PNG starts no thread at all.
        std::vector<std::jthread> workers;
        // Running row at which the next stripe begins: heights 300, 200 and 100 start at rows 0,
        // 300 and 500.
        int top = stripes_.front()->Height();
        for (std::size_t i = 1; i < stripes_.size(); ++i) {
            workers.emplace_back(decode, i, top);
            top += stripes_[i]->Height();
        }
        decode(0, 0);
    }
    // The workers were joined when the block above closed, so the messages are final. If several
    // stripes failed, the topmost one is reported.
    for (const std::string& failure : failures) {
        if (!failure.empty()) throw RenderError(failure);
    }
}

}  // namespace Engine
