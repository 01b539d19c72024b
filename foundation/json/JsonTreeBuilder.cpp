#include "foundation/json/JsonTreeBuilder.h"

#include <iterator>
#include <string>
#include <vector>

#include "foundation/json/JArray.h"
#include "foundation/json/JBool.h"
#include "foundation/json/JNone.h"
#include "foundation/json/JNumber.h"
#include "foundation/json/JObject.h"
#include "foundation/json/JString.h"
#include "foundation/json/JsonReader.h"

namespace KPlugin::Data::Json {

namespace {

JRef<JToken> ValueToken(const JsonReader& reader, std::string_view text) {
    const JsonValue& value = reader.Value();
    switch (reader.Token()) {
        case JsonToken::Null:
            return JNull::New();
        case JsonToken::String:
            return JString::New(std::string(text));
        case JsonToken::Boolean:
            return JBool::New(std::get<bool>(value));
        case JsonToken::Int:
            return JInt::New(std::get<std::int32_t>(value));
        case JsonToken::Float:
            return JFloat::New(std::get<float>(value));
        case JsonToken::Double:
            return JDouble::New(std::get<double>(value));
        case JsonToken::Long:
            return JLong::New(std::get<std::int64_t>(value));
        default:
            return nullptr;
    }
}

}  // namespace

JRef<JToken> JsonTreeBuilder::Build(JsonReader& reader) {
    // Names and strings go straight from the text into the tree.
    struct InPlace {
        explicit InPlace(JsonReader& inPlace) : reader(inPlace) { reader.SetTextsInPlace(true); }
        ~InPlace() { reader.SetTextsInPlace(false); }
        JsonReader& reader;
    } inPlace(reader);
    struct Open {
        bool object;
        std::size_t firstValue;  // in values
        std::size_t firstName;   // in names
    };
    std::vector<Open> open;
    std::vector<JRef<JToken>> values;
    std::vector<JName> names;
    do {
        JRef<JToken> finished;
        switch (reader.Token()) {
            case JsonToken::ObjectStart:
            case JsonToken::ArrayStart:
                open.push_back(
                    {reader.Token() == JsonToken::ObjectStart, values.size(), names.size()});
                continue;
            case JsonToken::PropertyName:
                names.emplace_back(reader.Text());
                continue;
            case JsonToken::ObjectEnd: {
                const Open& closing = open.back();
                JRef<JObject> object = JObject::New();
                object->Reserve(values.size() - closing.firstValue);
                // Set keeps the last of repeated names, as a document read member by member would.
                for (std::size_t i = closing.firstValue, n = closing.firstName; i < values.size();
                     ++i, ++n) {
                    object->Set(std::move(names[n]), std::move(values[i]));
                }
                values.resize(closing.firstValue);
                names.resize(closing.firstName);
                finished = std::move(object);
                open.pop_back();
                break;
            }
            case JsonToken::ArrayEnd: {
                JRef<JArray> array = JArray::New();
                const auto first =
                    values.begin() + static_cast<std::ptrdiff_t>(open.back().firstValue);
                array->items_.assign(std::make_move_iterator(first),
                                     std::make_move_iterator(values.end()));
                values.erase(first, values.end());
                finished = std::move(array);
                open.pop_back();
                break;
            }
            default:
                finished = ValueToken(reader, reader.Text());
                break;
        }
        if (open.empty()) {
            return finished;
        }
        values.push_back(std::move(finished));
    } while (reader.Read());
    return nullptr;
}

}  // namespace KPlugin::Data::Json
