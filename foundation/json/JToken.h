#pragma once

#include <any>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "foundation/json/JName.h"
#include "foundation/json/JRef.h"
#include "foundation/json/JTokenPool.h"
#include "foundation/json/JType.h"
#include "foundation/json/JsonException.h"

namespace KPlugin::Data::Json {

class JsonWriter;
class JCollection;
class JObject;
class JArray;

// The payload of a value token, for code that handles any kind alike.
using JPayload = std::variant<bool, std::int32_t, std::int64_t, float, double, std::string>;

// One node of a JSON document. Reading never has to test for presence first: a missing member
// is a JNone that remembers the name asked for, and every token answers three accessor families:
//   As...  strict: a wrong kind throws JInvalidTypeException;
//   Get... lenient: a wrong kind gives an empty optional or an empty handle;
//   Opt... never fails: a wrong kind gives the caller's default (string tokens also parse text).
// Tokens are always held through JRef and made by their class's New.
class JToken {
public:
    JToken(const JToken&) = delete;
    JToken& operator=(const JToken&) = delete;
    virtual ~JToken() = default;

    // Tokens live in the token pool.
    static void* operator new(std::size_t size) { return JTokenPool::Allocate(size); }
    static void operator delete(void* token, std::size_t size) noexcept {
        JTokenPool::Release(token, size);
    }

    JType Type() const { return type_; }
    // The name under which the token was last stored in an object, or the name a missing lookup
    // asked for; empty for array elements, roots and copies.
    std::string_view Name() const { return name_.Text(); }

    bool Is(JType type) const { return type_ == type; }
    bool IsNone() const { return type_ == JType::None; }
    bool IsNull() const { return type_ == JType::Null; }
    bool IsValid() const { return type_ != JType::None && type_ != JType::Null; }
    bool IsBool() const { return type_ == JType::Bool; }
    bool IsNumber() const { return type_ == JType::Number; }
    bool IsString() const { return type_ == JType::String; }
    bool IsObject() const { return type_ == JType::Object; }
    bool IsArray() const { return type_ == JType::Array; }
    bool IsValue() const { return IsBool() || IsNumber() || IsString(); }

    // Indexers. Objects look members up by name (a missing one gives a fresh JNone) and read a
    // position as its decimal text; arrays read a name as a position. Other kinds throw.
    virtual JRef<JToken> operator[](std::string_view name) const;
    virtual JRef<JToken> operator[](int index) const;
    // Storing an absent token stores a JNull.
    virtual void Set(std::string_view name, JRef<JToken> value);
    virtual void Set(int index, JRef<JToken> value);
    // A dotted path such as "a.0.b", walked through the name indexers; never throws on a missing
    // step, but an array step that is not a position does.
    virtual JRef<JToken> Get(std::string_view path) const;
    virtual int Count() const;
    // An independent deep copy, without this token's name.
    virtual JRef<JToken> Copy() const = 0;

    JPayload AsValue() const;
    bool AsBool() const;
    std::int32_t AsInt() const;
    std::int64_t AsLong() const;
    float AsFloat() const;
    double AsDouble() const;
    std::string AsString() const;
    JRef<JCollection> AsCollection() const;
    JRef<JArray> AsArray() const;
    JRef<JObject> AsObject() const;
    template <class E>
    E AsEnum() const {
        return static_cast<E>(AsInt());
    }

    virtual std::optional<JPayload> GetValue() const;
    virtual std::optional<bool> GetBool() const;
    virtual std::optional<std::int32_t> GetInt() const;
    virtual std::optional<std::int64_t> GetLong() const;
    virtual std::optional<float> GetFloat() const;
    virtual std::optional<double> GetDouble() const;
    virtual std::optional<std::string> GetString() const;
    virtual JRef<JCollection> GetCollection() const;
    virtual JRef<JArray> GetArray() const;
    virtual JRef<JObject> GetObject() const;

    JPayload OptValue(JPayload fallback) const;
    virtual bool OptBool(bool fallback) const;
    virtual std::int32_t OptInt(std::int32_t fallback) const;
    virtual std::int64_t OptLong(std::int64_t fallback) const;
    virtual float OptFloat(float fallback) const;
    virtual double OptDouble(double fallback) const;
    virtual std::string OptString(std::string fallback) const;
    std::string OptString() const { return OptString(std::string()); }
    JRef<JCollection> OptCollection(JRef<JCollection> fallback) const;
    JRef<JArray> OptArray(JRef<JArray> fallback) const;
    JRef<JObject> OptObject(JRef<JObject> fallback) const;
    // These give a new empty container instead of an absent one.
    JRef<JCollection> OptCollection() const;
    JRef<JArray> OptArray() const;
    JRef<JObject> OptObject() const;
    template <class E>
    E OptEnum(E fallback) const {
        return static_cast<E>(OptInt(static_cast<std::int32_t>(fallback)));
    }

    virtual void Write(JsonWriter& writer) const = 0;

    // Value tokens are equal to a token of exactly their class holding an equal value; JNone equals
    // any JNone and JNull any JNull; objects and arrays only to themselves.
    virtual bool Equals(const JToken& other) const;
    virtual std::size_t GetHashCode() const;
    // Objects and arrays as compact JSON; values as their plain text; JNone and JNull as "null".
    virtual std::string ToString() const = 0;
    // Objects and arrays as indented JSON; any other kind throws "Can't add a value here".
    std::string ToFormatString() const;

    // Both absent: equal; one absent: not equal; otherwise the left token's Equals.
    static bool Equals(const JRef<JToken>& left, const JRef<JToken>& right);

    // One JSON text as a tree. Text without any token (empty or blank) gives an absent token;
    // malformed text throws JsonException.
    static JRef<JToken> Parse(std::string_view text);
    // Parse, or the fallback when anything fails.
    static JRef<JToken> OptParse(std::string_view text, JRef<JToken> fallback);

    // A dynamically typed value as a token: absent -> JNull; a token -> itself; text, bool, 32-bit
    // integer, float, 64-bit integer, double -> their classes; a sequence -> a JArray of each
    // element's Create. Anything else throws "Can not cast from {type} to JToken!".
    static JRef<JToken> Create(const std::any& value);
    template <class V>
    static JRef<JToken> Create(const V& value);

protected:
    constexpr explicit JToken(JType type) : type_(type) {}
    JToken(JType type, std::string_view name) : type_(type), name_(name) {}
    // A token made once for the whole program (JSharedValues): its count never changes, so that
    // every thread may hold it, and it never takes a name.
    struct Permanent {};
    constexpr JToken(JType type, Permanent) : references_(PERMANENT), type_(type) {}

    bool IsPermanent() const { return references_ == PERMANENT; }

    // The handle to this token, for accessors that return the token itself.
    template <class Self>
    JRef<Self> SelfRef(const Self* self) const {
        return JRef<Self>(const_cast<Self*>(self));
    }

private:
    friend class JObject;
    template <class>
    friend class JRef;

    static constexpr int PERMANENT = -1;

    mutable int references_ = 0;
    JType type_;
    // Shared with the list of names of the object it was stored in.
    JName name_;
};

namespace detail {

// Names JArray through the template argument, so that Create compiles where JArray is only
// declared and is checked where a sequence is actually converted.
template <class V>
struct ArrayFor {
    using Type = JArray;
};

template <TokenValue V>
JRef<JToken> NewToken(V&& value) {
    using D = std::decay_t<V>;
    if constexpr (IsOptional<D>::value) {
        return value ? NewToken(*std::forward<V>(value)) : NewNull();
    } else if constexpr (std::same_as<D, bool>) {
        return NewBool(value);
    } else if constexpr (TokenInteger<D>) {
        if constexpr (std::is_signed_v<D> ? sizeof(D) <= 4 : sizeof(D) <= 2) {
            return NewInt(static_cast<std::int32_t>(value));
        } else {
            return NewLong(static_cast<std::int64_t>(value));
        }
    } else if constexpr (std::same_as<D, float>) {
        return NewFloat(value);
    } else if constexpr (std::same_as<D, double>) {
        return NewDouble(value);
    } else if constexpr (std::is_array_v<std::remove_reference_t<V>>) {
        return NewString(std::string_view(value));
    } else if constexpr (std::same_as<D, const char*> || std::same_as<D, char*>) {
        return value ? NewString(value) : NewNull();
    } else {
        return NewString(std::string_view(value));
    }
}

}  // namespace detail

template <class V>
JRef<JToken> JToken::Create(const V& value) {
    if constexpr (std::is_same_v<V, std::nullptr_t>) {
        return detail::NewNull();
    } else if constexpr (requires { JRef<JToken>(value); } && !detail::TokenValue<V>) {
        JRef<JToken> token(value);
        return token ? token : detail::NewNull();
    } else if constexpr (detail::TokenValue<V>) {
        return detail::NewToken(value);
    } else if constexpr (std::ranges::range<V>) {
        return detail::ArrayFor<V>::Type::New(value);
    } else {
        static_assert(std::ranges::range<V>,
                      "Create takes a token, a plain value or a sequence of them");
    }
}

template <class T>
void JRef<T>::Retain() const noexcept {
    if (token_ && !token_->IsPermanent()) {
        ++token_->references_;
    }
}

template <class T>
void JRef<T>::Drop() noexcept {
    if (token_ && !token_->IsPermanent() && --token_->references_ == 0) {
        delete token_;
    }
    token_ = nullptr;
}

template <class T>
JRef<JToken> JRef<T>::operator[](std::string_view name) const {
    if (!token_) {
        throw std::invalid_argument("lookup of \"" + std::string(name) + "\" on an absent token");
    }
    return (*static_cast<const JToken*>(token_))[name];
}

template <class T>
JRef<JToken> JRef<T>::operator[](int index) const {
    if (!token_) {
        throw std::invalid_argument("lookup of [" + std::to_string(index) + "] on an absent token");
    }
    return (*static_cast<const JToken*>(token_))[index];
}

template <class A, class B>
bool operator==(const JRef<A>& left, const JRef<B>& right) {
    return JToken::Equals(JRef<JToken>(left), JRef<JToken>(right));
}

template <class A>
bool operator==(const JRef<A>& token, std::nullptr_t) {
    return !token;
}

}  // namespace KPlugin::Data::Json
