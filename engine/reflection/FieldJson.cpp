/*
 * Turns field values into JSON and JSON tokens back into field values. Writing visits whichever
 * alternative the value holds and recurses into lists. Reading goes by the FieldKind the caller
 * passes, since a token such as [1, 2, 3] could be a colour or a vector. The two directions are
 * not symmetric: lists and references can be written here, but asking to read one throws.
 */
#include "engine/reflection/FieldJson.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/reflection/TypeRegistry.h"

namespace Engine {
namespace {

Json::JRef<Json::JToken> Numbers(std::initializer_list<float> numbers) {
    auto array = Json::JArray::New();
    for (float n : numbers) array->Add(n);
    return array;
}

Json::JRef<Json::JToken> Reference(const Node* node, const Component* component) {
    // Without a node the whole reference prints as null, even when a component was given.
    if (!node) return Json::JRef<Json::JToken>(nullptr);
    auto object = Json::JObject::New();
    object->Set("node", node->Path());
    if (component) object->Set("component", TypeRegistry::NameOf(*component));
    return object;
}

// 2 to 4 numbers, the ones beyond `required` taking `fill`.
std::vector<float> ReadNumbers(const Json::JToken& token, int required, int most, float fill,
                               const char* what) {
    const std::string expected = std::string("expects ") + what;
    // The upper bound also keeps the index in the loop below inside the vector of `most` numbers.
    if (!token.IsArray() || token.Count() < required || token.Count() > most)
        throw std::invalid_argument(expected);
    // Slots the token leaves out keep `fill`: with `most` 4 and `fill` 1, [0, 0.5, 1] is read as
    // 0, 0.5, 1, 1.
    std::vector<float> numbers(most, fill);
    for (int i = 0; i < token.Count(); ++i) {
        const auto element = token[i];
        if (!element->IsNumber()) throw std::invalid_argument(expected);
        numbers[i] = element->AsFloat();
    }
    return numbers;
}

int ReadInteger(const Json::JToken& token) {
    // NAN stands in for a token that is not a number. It never equals itself, so the negated test
    // below rejects it with the same message as 2.5, while 3.0 passes as 3. The range test must
    // come before the cast, because converting a double that does not fit an int is undefined.
    const double number = token.IsNumber() ? token.AsDouble() : NAN;
    if (!(std::floor(number) == number) || number < std::numeric_limits<int>::min() ||
        number > std::numeric_limits<int>::max())
        throw std::invalid_argument("expects a whole number");
    return static_cast<int>(number);
}

}  // namespace

Json::JRef<Json::JToken> FieldToJson(const FieldValue& value) {
    return std::visit(
        [](const auto& v) -> Json::JRef<Json::JToken> {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::monostate>)
                return Json::JRef<Json::JToken>(nullptr);
            else if constexpr (std::is_same_v<V, int> || std::is_same_v<V, float> ||
                               std::is_same_v<V, bool> || std::is_same_v<V, std::string>)
                return v;
            else if constexpr (std::is_same_v<V, Color>)
                return Numbers({v.r, v.g, v.b, v.a});
            else if constexpr (std::is_same_v<V, Vector2>)
                return Numbers({v.x, v.y});
            else if constexpr (std::is_same_v<V, Vector3>)
                return Numbers({v.x, v.y, v.z});
            else if constexpr (std::is_same_v<V, Ref<Node>>)
                return Reference(v.Get(), nullptr);
            else if constexpr (std::is_same_v<V, Ref<Component>>)
                return Reference(v ? v->GetNode() : nullptr, v.Get());
            else {
                // Elements are FieldValues themselves, so each one goes through the same visit.
                auto array = Json::JArray::New();
                for (const FieldValue& element : v) array->Add(FieldToJson(element));
                return array;
            }
        },
        value.value);
}

FieldValue PlainFieldFromJson(const Json::JToken& token, FieldKind kind) {
    switch (kind) {
        case FieldKind::Int:
        case FieldKind::Enum:
            return ReadInteger(token);
        case FieldKind::Float:
            if (!token.IsNumber()) throw std::invalid_argument("expects a number");
            return token.AsFloat();
        case FieldKind::Bool:
            if (!token.IsBool()) throw std::invalid_argument("expects true or false");
            return token.AsBool();
        case FieldKind::String:
            if (!token.IsString()) throw std::invalid_argument("expects a text");
            return token.AsString();
        case FieldKind::Color: {
            // A colour of three numbers is opaque: alpha is filled with 1.
            const auto c = ReadNumbers(token, 3, 4, 1, "a colour [r, g, b] or [r, g, b, a]");
            return Color{c[0], c[1], c[2], c[3]};
        }
        case FieldKind::Vector2: {
            const auto v = ReadNumbers(token, 2, 2, 0, "a vector [x, y]");
            return Vector2{v[0], v[1]};
        }
        case FieldKind::Vector3: {
            // Two numbers are enough here: [3, 4] gives (3, 4, 0).
            const auto v = ReadNumbers(token, 2, 3, 0, "a vector [x, y] or [x, y, z]");
            return Vector3{v[0], v[1], v[2]};
        }
        case FieldKind::NodeRef:
        case FieldKind::ComponentRef:
        case FieldKind::List:
            break;
    }
    // A logic_error, unlike the cases above: the kind the caller asked for is at fault, whatever
    // the token holds.
    throw std::logic_error(std::string("a ") + FieldKindName(kind) + " is not a plain value");
}

}  // namespace Engine
