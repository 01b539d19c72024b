#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace KPlugin::Data::Json {

class JToken;
template <class T>
class JRef;

namespace detail {

template <class V>
struct IsOptional : std::false_type {};
template <class V>
struct IsOptional<std::optional<V>> : std::true_type {};

template <class V>
concept TextLike = std::same_as<V, std::string> || std::same_as<V, std::string_view> ||
    std::same_as<V, const char*> || std::same_as<V, char*>;

// Integers become JInt when every value of the type fits 32 signed bits, else JLong. Characters
// and unsigned 64-bit integers are left out: neither has a faithful token.
template <class V>
concept TokenInteger =
    std::integral<V> && !std::same_as<V, bool> && !std::same_as<V, char> &&
    !std::same_as<V, wchar_t> && !std::same_as<V, char8_t> && !std::same_as<V, char16_t> &&
    !std::same_as<V, char32_t> && (std::is_signed_v<V> ? sizeof(V) <= 8 : sizeof(V) <= 4);

template <class V>
concept TokenScalar = std::same_as<V, bool> || TokenInteger<V> || std::same_as<V, float> ||
    std::same_as<V, double> || TextLike<V>;

template <class V>
struct IsTokenValue : std::bool_constant<TokenScalar<V>> {};
template <class V>
struct IsTokenValue<std::optional<V>> : std::bool_constant<TokenScalar<V>> {};

// The plain values that turn into a token implicitly (the optional forms become JNull when empty).
template <class V>
concept TokenValue = IsTokenValue<std::decay_t<V>>::value;

JRef<JToken> NewBool(bool value);
JRef<JToken> NewInt(std::int32_t value);
JRef<JToken> NewLong(std::int64_t value);
JRef<JToken> NewFloat(float value);
JRef<JToken> NewDouble(double value);
JRef<JToken> NewString(std::string_view value);
JRef<JToken> NewNull();

template <TokenValue V>
JRef<JToken> NewToken(V&& value);

}  // namespace detail

template <class T>
class JRef;

namespace detail {

// A token held as a plain pointer with one count (the tree builder's stacks), handed over to a
// handle; the pointer is left empty.
template <class T>
JRef<T> Adopt(T*& token) {
    return JRef<T>(std::exchange(token, nullptr), std::false_type());
}

}  // namespace detail

// A shared handle to a token. Tokens are reference-counted: storing one in several containers
// shares it, and it lives while any handle holds it. An empty handle is an absent token.
//
// The count lives inside the token and is not atomic: a tree belongs to one thread at a time, and
// parsing builds hundreds of thousands of small tokens, so the count has to be cheap. Tokens are
// only ever created by their class's New, which is what lets a token hand out a handle to itself.
template <class T>
class JRef {
public:
    JRef() noexcept = default;
    JRef(std::nullptr_t) noexcept {}
    // Adopts a token made by New (the count starts at zero).
    explicit JRef(T* token) noexcept : token_(token) { Retain(); }
    // Takes over a hold that is already counted, as given by Detach.
    JRef(T* token, std::false_type /*retain*/) noexcept : token_(token) {}
    JRef(const JRef& other) noexcept : token_(other.token_) { Retain(); }
    JRef(JRef&& other) noexcept : token_(std::exchange(other.token_, nullptr)) {}
    template <class U>
    requires std::derived_from<U, T> JRef(const JRef<U>& other)
    noexcept : token_(other.get()) { Retain(); }
    template <class U>
    requires std::derived_from<U, T> JRef(JRef<U>&& other)
    noexcept : token_(std::exchange(other.token_, nullptr)) {}
    // bool, integers, float, double and text (or their optionals) make a new value token, as in
    // object->Set("coins", 5); an absent text or an empty optional makes a JNull.
    template <detail::TokenValue V>
    requires std::same_as<T, JToken> JRef(V&& value)
        : JRef(detail::NewToken(std::forward<V>(value))) {}
    ~JRef() { Drop(); }

    JRef& operator=(JRef other) noexcept {
        std::swap(token_, other.token_);
        return *this;
    }

    T* get() const noexcept { return token_; }
    // The token, no longer held by this handle; its count still holds it for the caller.
    T* Detach() noexcept { return std::exchange(token_, nullptr); }
    T* operator->() const noexcept { return token_; }
    T& operator*() const noexcept { return *token_; }
    explicit operator bool() const noexcept { return token_ != nullptr; }

    // The token's indexers, so that lookups chain: save["ModGame"]["coins"]. Throws
    // std::invalid_argument on an empty handle instead of dereferencing it.
    JRef<JToken> operator[](std::string_view name) const;
    JRef<JToken> operator[](int index) const;

private:
    template <class>
    friend class JRef;

    void Retain() const noexcept;
    void Drop() noexcept;

    T* token_ = nullptr;
};

}  // namespace KPlugin::Data::Json
