#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace KPlugin::Data::Json {

// Turns write calls into JSON text, checking that each call fits where it is made: a document is
// one object or one array, and a misplaced call throws JsonException. Every stored or sent
// document is printed here, so the printed forms are the file and wire format:
//   floats to 7 significant digits and doubles to 15, always with "." or "E" (2.0, 1E-05);
//   strings with everything outside printable ASCII as \uXXXX escapes of UTF-16 code units.
// A writer is used for one document; Reset makes it reusable.
class JsonWriter {
public:
    JsonWriter();

    bool PrettyPrint() const { return prettyPrint_; }
    // Pretty printing puts each element and member on a line of its own, indented by tabs.
    void SetPrettyPrint(bool prettyPrint) { prettyPrint_ = prettyPrint; }

    void Write(bool value);
    void Write(std::int32_t value);
    void Write(std::int64_t value);
    // NaN and the infinities have no JSON form; they are written as null so that the rest of the
    // document stays readable.
    void Write(float value);
    void Write(double value);
    void Write(std::string_view text);
    // An absent text writes null.
    void Write(const char* text);
    void WriteNull();
    void WriteObjectStart();
    void WritePropertyName(std::string_view name);
    void WriteObjectEnd();
    void WriteArrayStart();
    void WriteArrayEnd();

    void Reset();

    std::string ToString() const& { return std::string(text_.data(), length_); }
    std::string ToString() && {
        text_.resize(length_);
        return std::move(text_);
    }

private:
    struct Context {
        int count = 0;
        bool inArray = false;
        bool inObject = false;
        bool expectingValue = false;
    };
    // What every call does first where current is: counts an item (unless it is a member's
    // value), and refuses anything after the end of the document.
    void CountItem(Context& current);
    // The comma, line break and indentation that go before an item where current is, written
    // at out, which has room for them (2 + indentation_).
    char* Separate(char* out, const Context& current) const;
    void BeginValue();
    void EndValue() { context().expectingValue = false; }
    template <class Number>
    void WriteFractional(Number value);
    // text in quotes at out, which has room for it (QuotedRoom).
    static char* Quote(char* out, std::string_view text);
    static std::size_t QuotedRoom(std::string_view text);
    void OpenContainer(char bracket, bool object);
    void CloseContainer(char bracket);
    Context& context() { return contexts_.back(); }
    // At least count writable characters after the text written so far.
    char* Room(std::size_t count) {
        if (text_.size() - length_ < count) {
            Grow(count);
        }
        return text_.data() + length_;
    }
    void Grow(std::size_t count);
    void Commit(const char* end) { length_ = static_cast<std::size_t>(end - text_.data()); }
    void Put(std::string_view piece) {
        Commit(std::copy(piece.begin(), piece.end(), Room(piece.size())));
    }

    std::string text_;        // the text written so far, then room for more
    std::size_t length_ = 0;  // of the text written so far
    std::vector<Context> contexts_;
    bool hasReachedEnd_ = false;
    int indentation_ = 0;
    bool prettyPrint_ = false;
};

}  // namespace KPlugin::Data::Json
