#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>

namespace KPlugin::Data::Json {

// The name of an object member. A name of up to seven bytes, as most are, is kept in the handle
// itself. A longer one is allocated once, in the token pool, as one block of its count, its
// length and its bytes, and the object's list of names and the token stored under the name share
// that block, with a count that is not atomic: the object and its member belong to the same
// thread. Text gives a view into the handle or the block, valid while the handle is neither
// moved nor dropped.
class JName {
public:
    JName() noexcept = default;
    // An empty text gives no name.
    explicit JName(std::string_view text) {
        if (text.size() > INLINE_BYTES) {
            bits_ = reinterpret_cast<std::uintptr_t>(NewBlock(text));
        } else if (!text.empty()) {
            bits_ = InlineBits(text);
        }
    }
    JName(const JName& other) noexcept : bits_(other.bits_) { Retain(); }
    JName(JName&& other) noexcept : bits_(std::exchange(other.bits_, 0)) {}
    JName& operator=(JName other) noexcept {
        std::swap(bits_, other.bits_);
        return *this;
    }
    ~JName() { Drop(); }

    // Empty when there is no name.
    std::string_view Text() const {
        if (IsInline()) {
            return {reinterpret_cast<const char*>(&bits_) + 1, (bits_ & 0xff) >> 1};
        }
        const Shared* shared = Block();
        return shared ? std::string_view(Bytes(shared), shared->size) : std::string_view();
    }
    bool Is(std::string_view text) const { return Text() == text; }
    // The same text as other; names kept in their handles compare as one word.
    bool Is(const JName& other) const {
        if (bits_ == other.bits_) {
            return true;
        }
        return !IsInline() && !other.IsInline() && Text() == other.Text();
    }
    // A hash whose highest bits are the best mixed; a name and its text hash alike. A name kept
    // in its handle hashes with one multiplication.
    std::uint64_t Hash() const { return IsInline() ? MixWord(bits_) : HashBytes(Text()); }
    static std::uint64_t Hash(std::string_view text) {
        if (!text.empty() && text.size() <= INLINE_BYTES) {
            return MixWord(InlineBits(text));
        }
        return HashBytes(text);
    }

private:
    // Followed in its block by the bytes of the name.
    struct Shared {
        int references;
        std::uint32_t size;
    };
    static const char* Bytes(const Shared* shared) {
        return reinterpret_cast<const char*>(shared + 1);
    }

    // In the handle, the lowest byte holds the length and this mark (a block's address is even)
    // and the bytes above it the name, in the order they are read: the layout needs a
    // little-endian machine with 64-bit addresses.
    static constexpr std::uintptr_t INLINE_MARK = 1;
    static constexpr std::size_t INLINE_BYTES = 7;
    static_assert(std::endian::native == std::endian::little && sizeof(std::uintptr_t) == 8);

    // From one to seven bytes, read without a call and without a byte-by-byte store: two loads
    // that overlap for four to seven, three single bytes that may overlap for fewer.
    static std::uintptr_t InlineBits(std::string_view text) {
        const std::size_t size = text.size();
        const char* bytes = text.data();
        std::uint64_t word = 0;
        if (size >= 4) {
            std::uint32_t low = 0;
            std::uint32_t high = 0;
            std::memcpy(&low, bytes, 4);
            std::memcpy(&high, bytes + size - 4, 4);
            word = low | std::uint64_t{high} << ((size - 4) * 8);
        } else {
            const auto byte = [&](std::size_t i) {
                return std::uint64_t{static_cast<unsigned char>(bytes[i])} << (i * 8);
            };
            word = byte(0) | byte(size / 2) | byte(size - 1);
        }
        return word << 8 | size << 1 | INLINE_MARK;
    }
    static std::uint64_t MixWord(std::uint64_t word) { return word * 0x9E3779B97F4A7C15ULL; }
    static std::uint64_t HashBytes(std::string_view text);

    bool IsInline() const { return (bits_ & INLINE_MARK) != 0; }
    Shared* Block() const { return IsInline() ? nullptr : reinterpret_cast<Shared*>(bits_); }

    void Retain() const noexcept {
        if (Shared* shared = Block()) {
            ++shared->references;
        }
    }
    void Drop() noexcept {
        Shared* shared = Block();
        if (shared && --shared->references == 0) {
            Free(shared);
        }
        bits_ = 0;
    }
    static Shared* NewBlock(std::string_view text);
    static void Free(Shared* shared) noexcept;

    std::uintptr_t bits_ = 0;
};

}  // namespace KPlugin::Data::Json
