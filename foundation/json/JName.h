#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace KPlugin::Data::Json {

// The name of an object member. The object's list of names and the token stored under the name
// hold the same text, so a member's name is allocated once, in the token pool. Shared like a
// token, with a count that is not atomic: the object and its member belong to the same thread.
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
    const std::string& Text() const { return text_ ? text_->text : NO_TEXT; }
    bool Is(std::string_view text) const { return Text() == text; }

private:
    struct Shared {
        int references = 1;
        std::string text;
    };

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

    static inline const std::string NO_TEXT;

    Shared* text_ = nullptr;
};

}  // namespace KPlugin::Data::Json
