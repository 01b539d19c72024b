#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "foundation/json/JSharedValues.h"
#include "foundation/json/JToken.h"

namespace KPlugin::Data::Json {

class JsonReader;

// Turns JSON text into a tree. The elements of open containers wait on one shared stack and each
// container is filled once, at its end, so that no container grows element by element.
class JsonTreeBuilder {
public:
    // The document the text holds, as JToken::Parse gives it.
    static JRef<JToken> Parse(std::string_view text);
    // The reader's tokens as a tree, from the token the reader is on to the end of the value it
    // starts.
    static JRef<JToken> Build(JsonReader& reader);

    JsonTreeBuilder() = default;
    // Ready for a text of that many bytes.
    explicit JsonTreeBuilder(std::size_t textBytes);
    JsonTreeBuilder(const JsonTreeBuilder&) = delete;
    JsonTreeBuilder& operator=(const JsonTreeBuilder&) = delete;
    ~JsonTreeBuilder();

private:
    JRef<JToken> BuildTokens(JsonReader& reader);
    // The common case at the speed of the text: a document in the plain grammar, read in one pass
    // with no token in between. Absent (or a JsonException) for anything else, which the reader's
    // tokens then decide about.
    JRef<JToken> BuildPlain(JsonReader& reader);

    // The value the reader is on, as a token.
    JRef<JToken> ValueToken(const JsonReader& reader, std::string_view text) const;

    void Open(bool object) { open_.push_back({object, values_.size(), names_.size()}); }
    void Name(std::string_view name) { names_.emplace_back(name); }
    void Add(JRef<JToken> value) {
        values_.push_back(nullptr);
        values_.back() = value.Detach();
    }
    bool InObject() const { return open_.back().object; }
    // Array elements share the permanent tokens of common values; object members take names, so
    // each gets a token of its own.
    JRef<JToken> Int(std::int32_t value) const {
        if (!open_.empty() && !InObject()) {
            if (JRef<JToken> shared = JSharedValues::Int(value)) {
                return shared;
            }
        }
        return JInt::New(value);
    }
    JRef<JToken> Bool(bool value) const {
        if (!open_.empty() && !InObject()) {
            return JSharedValues::Bool(value);
        }
        return JBool::New(value);
    }
    // The innermost open container, filled with its elements.
    JRef<JToken> Close();

    struct OpenContainer {
        bool object;
        std::size_t firstValue;  // in values_
        std::size_t firstName;   // in names_
    };
    std::vector<OpenContainer> open_;  // innermost last
    // Each holds one count of its token, so that closing a container hands the elements over
    // without a pass over handles left empty.
    std::vector<JToken*> values_;
    std::vector<JName> names_;
};

}  // namespace KPlugin::Data::Json
