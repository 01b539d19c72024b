#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

namespace KPlugin::Data::Json {

// The name of an object member. The object's list of names and the token stored under the name
// hold the same text, so a member's name is allocated once, in the token pool, as one block of
// its count, its length and its bytes. Shared like a token, with a count that is not atomic: the
// object and its member belong to the same thread.
class JName {
public:
    JName() noexcept = default;
    // An empty text gives no name.
    explicit JName(std::string_view text);
    JName(const JName& other) noexcept : text_(other.text_) { Retain(); }
    JName(JName&& other) noexcept : text_(std::exchange(other.text_, nullptr)) {}
    JName& operator=(JName other) noexcept {
        std::swap(text_, other.text_);
        return *this;
    }
    ~JName() { Drop(); }

    // Empty when there is no name.
    std::string_view Text() const {
        return text_ ? std::string_view(Bytes(text_), text_->size) : std::string_view();
    }
    bool Is(std::string_view text) const { return Text() == text; }

private:
    // Followed in its block by the bytes of the name.
    struct Shared {
        int references;
        std::uint32_t size;
    };
    static char* Bytes(Shared* shared) { return reinterpret_cast<char*>(shared + 1); }

    void Retain() const noexcept {
        if (text_) {
            ++text_->references;
        }
    }
    void Drop() noexcept {
        if (text_ && --text_->references == 0) {
            Free(text_);
        }
        text_ = nullptr;
    }
    static void Free(Shared* shared) noexcept;

    Shared* text_ = nullptr;
};

}  // namespace KPlugin::Data::Json
