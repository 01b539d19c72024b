#include "foundation/compress/RawDeflate.h"

#include <gtest/gtest.h>

#include <zlib.h>

namespace KPlugin::Compress {
namespace {

TEST(RawDeflateTest, AStreamHasNoWrapperAndInflatesBackWhole) {
    const std::string text = R"({"P":{"logs":[],"time":1773451800}})" + std::string(5000, 'x');
    const std::string stream = RawDeflate(text);
    // A zlib header would start with 0x78; a raw stream is read back only as raw.
    EXPECT_NE(static_cast<unsigned char>(stream.at(0)), 0x78);
    EXPECT_LT(stream.size(), text.size());
    EXPECT_EQ(RawInflate(stream, text.size()), text);
    EXPECT_EQ(RawInflate(RawDeflate(""), 0), "");
}

TEST(RawDeflateTest, CutShortMalformedAndOversizedStreamsAreRefused) {
    const std::string text(100000, 'a');
    const std::string stream = RawDeflate(text);
    EXPECT_THROW(RawInflate(stream.substr(0, stream.size() / 2), text.size()), InflateError);
    EXPECT_THROW(RawInflate(std::string("\xff\xff\xff\xff", 4), 100), InflateError);
    EXPECT_THROW(RawInflate(stream, text.size() - 1), InflateError);
    // A zlib-wrapped stream is not a raw one.
    uLongf size = compressBound(5);
    std::string wrapped(size, '\0');
    compress(reinterpret_cast<Bytef*>(wrapped.data()), &size,
             reinterpret_cast<const Bytef*>("hello"), 5);
    wrapped.resize(size);
    EXPECT_THROW(RawInflate(wrapped, 100), InflateError);
}

}  // namespace
}  // namespace KPlugin::Compress
