#include "foundation/json/JToken.h"

#include <cxxabi.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "foundation/json/JArray.h"
#include "foundation/json/JBool.h"
#include "foundation/json/JNone.h"
#include "foundation/json/JNumber.h"
#include "foundation/json/JObject.h"
#include "foundation/json/JString.h"
#include "foundation/json/JsonTreeBuilder.h"
#include "foundation/json/JsonWriter.h"

namespace KPlugin::Data::Json {

namespace {

template <class T>
T Require(std::optional<T> value, const JToken& token, const char* operation) {
    if (!value) {
        throw JInvalidTypeException(token, operation);
    }
    return std::move(*value);
}

template <class T>
JRef<T> Require(JRef<T> value, const JToken& token, const char* operation) {
    if (!value) {
        throw JInvalidTypeException(token, operation);
    }
    return value;
}

std::string TypeName(const std::type_info& type) {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && name ? name.get() : type.name();
}

}  // namespace

JRef<JToken> JToken::operator[](std::string_view) const {
    throw JInvalidTypeException(*this, "Get[string]");
}

JRef<JToken> JToken::operator[](int) const { throw JInvalidTypeException(*this, "Get[int]"); }

void JToken::Set(std::string_view, JRef<JToken>) {
    throw JInvalidTypeException(*this, "Set[string]");
}

void JToken::Set(int, JRef<JToken>) { throw JInvalidTypeException(*this, "Set[int]"); }

JRef<JToken> JToken::Get(std::string_view path) const { return JNone::New(std::string(path)); }

int JToken::Count() const { throw JInvalidTypeException(*this, "Count"); }

JPayload JToken::AsValue() const { return Require(GetValue(), *this, "AsValue"); }

bool JToken::AsBool() const { return Require(GetBool(), *this, "AsBool"); }

std::int32_t JToken::AsInt() const { return Require(GetInt(), *this, "AsInt"); }

std::int64_t JToken::AsLong() const { return Require(GetLong(), *this, "AsLong"); }

float JToken::AsFloat() const { return Require(GetFloat(), *this, "AsFloat"); }

double JToken::AsDouble() const { return Require(GetDouble(), *this, "AsDouble"); }

std::string JToken::AsString() const { return Require(GetString(), *this, "AsString"); }

JRef<JCollection> JToken::AsCollection() const {
    return Require(GetCollection(), *this, "AsCollection");
}

JRef<JArray> JToken::AsArray() const { return Require(GetArray(), *this, "AsArray"); }

JRef<JObject> JToken::AsObject() const { return Require(GetObject(), *this, "AsObject"); }

std::optional<JPayload> JToken::GetValue() const { return std::nullopt; }

std::optional<bool> JToken::GetBool() const { return std::nullopt; }

std::optional<std::int32_t> JToken::GetInt() const { return std::nullopt; }

std::optional<std::int64_t> JToken::GetLong() const { return std::nullopt; }

std::optional<float> JToken::GetFloat() const { return std::nullopt; }

std::optional<double> JToken::GetDouble() const { return std::nullopt; }

std::optional<std::string> JToken::GetString() const { return std::nullopt; }

JRef<JCollection> JToken::GetCollection() const { return nullptr; }

JRef<JArray> JToken::GetArray() const { return nullptr; }

JRef<JObject> JToken::GetObject() const { return nullptr; }

JPayload JToken::OptValue(JPayload fallback) const {
    return GetValue().value_or(std::move(fallback));
}

bool JToken::OptBool(bool fallback) const { return GetBool().value_or(fallback); }

std::int32_t JToken::OptInt(std::int32_t fallback) const { return GetInt().value_or(fallback); }

std::int64_t JToken::OptLong(std::int64_t fallback) const { return GetLong().value_or(fallback); }

float JToken::OptFloat(float fallback) const { return GetFloat().value_or(fallback); }

double JToken::OptDouble(double fallback) const { return GetDouble().value_or(fallback); }

std::string JToken::OptString(std::string fallback) const {
    return GetString().value_or(std::move(fallback));
}

JRef<JCollection> JToken::OptCollection(JRef<JCollection> fallback) const {
    JRef<JCollection> collection = GetCollection();
    return collection ? collection : fallback;
}

JRef<JArray> JToken::OptArray(JRef<JArray> fallback) const {
    JRef<JArray> array = GetArray();
    return array ? array : fallback;
}

JRef<JObject> JToken::OptObject(JRef<JObject> fallback) const {
    JRef<JObject> object = GetObject();
    return object ? object : fallback;
}

JRef<JCollection> JToken::OptCollection() const {
    JRef<JCollection> collection = GetCollection();
    return collection ? collection : JArray::New();
}

JRef<JArray> JToken::OptArray() const {
    JRef<JArray> array = GetArray();
    return array ? array : JArray::New();
}

JRef<JObject> JToken::OptObject() const {
    JRef<JObject> object = GetObject();
    return object ? object : JObject::New();
}

bool JToken::Equals(const JToken& other) const { return this == &other; }

std::size_t JToken::GetHashCode() const { return std::hash<const void*>()(this); }

std::string JToken::ToFormatString() const {
    JsonWriter writer;
    writer.SetPrettyPrint(true);
    Write(writer);
    return std::move(writer).ToString();
}

bool JToken::Equals(const JRef<JToken>& left, const JRef<JToken>& right) {
    if (!left || !right) {
        return !left && !right;
    }
    return left->Equals(*right);
}

JRef<JToken> JToken::Parse(std::string_view text) { return JsonTreeBuilder::Parse(text); }

JRef<JToken> JToken::OptParse(std::string_view text, JRef<JToken> fallback) {
    try {
        return Parse(text);
    } catch (const std::exception&) {
        return fallback;
    }
}

JRef<JToken> JToken::Create(const std::any& value) {
    if (!value.has_value()) {
        return JNull::New();
    }
    if (const auto* token = std::any_cast<JRef<JToken>>(&value)) {
        return Create(*token);
    }
    if (const auto* object = std::any_cast<JRef<JObject>>(&value)) {
        return Create(*object);
    }
    if (const auto* array = std::any_cast<JRef<JArray>>(&value)) {
        return Create(*array);
    }
    if (const auto* text = std::any_cast<std::string>(&value)) {
        return JString::New(*text);
    }
    if (const auto* text = std::any_cast<const char*>(&value)) {
        return Create(*text);
    }
    if (const auto* flag = std::any_cast<bool>(&value)) {
        return JBool::New(*flag);
    }
    if (const auto* number = std::any_cast<std::int32_t>(&value)) {
        return JInt::New(*number);
    }
    if (const auto* number = std::any_cast<float>(&value)) {
        return JFloat::New(*number);
    }
    if (const auto* number = std::any_cast<std::int64_t>(&value)) {
        return JLong::New(*number);
    }
    if (const auto* number = std::any_cast<double>(&value)) {
        return JDouble::New(*number);
    }
    if (const auto* sequence = std::any_cast<std::vector<std::any>>(&value)) {
        JRef<JArray> array = JArray::New();
        for (const std::any& element : *sequence) {
            array->Add(Create(element));
        }
        return array;
    }
    throw JInvalidTypeException("Can not cast from " + TypeName(value.type()) + " to JToken!");
}

namespace detail {

JRef<JToken> NewBool(bool value) { return JBool::New(value); }

JRef<JToken> NewInt(std::int32_t value) { return JInt::New(value); }

JRef<JToken> NewLong(std::int64_t value) { return JLong::New(value); }

JRef<JToken> NewFloat(float value) { return JFloat::New(value); }

JRef<JToken> NewDouble(double value) { return JDouble::New(value); }

JRef<JToken> NewString(std::string_view value) { return JString::New(value); }

JRef<JToken> NewNull() { return JNull::New(); }

}  // namespace detail

}  // namespace KPlugin::Data::Json
