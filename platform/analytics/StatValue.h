#pragma once
// One value of an analytics parameter as the game hands it over: text, a number of any kind, a
// truth value or an enumeration. Reports keep text and numbers; a truth value travels as "True"
// or "False" and an enumeration as its name (an EnumName(value) found beside the enumeration).
#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace GameClient {

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
    { EnumName(value) } -> std::convertible_to<std::string_view>;
};

class StatValue {
public:
    struct Enumeration {
        std::string name;
    };
    using Value = std::variant<std::string, double, bool, Enumeration>;

    StatValue(std::string text) : value_(std::move(text)) {}
    StatValue(const char* text) : value_(std::string(text)) {}
    StatValue(bool truth) : value_(truth) {}
    template <class N>
    requires(std::is_arithmetic_v<N> && !std::same_as<N, bool> && !std::same_as<N, char>)
        StatValue(N number)
        : value_(static_cast<double>(number)) {}
    template <NamedEnum E>
    StatValue(E value) : value_(Enumeration{std::string(EnumName(value))}) {}

    const Value& Get() const { return value_; }
    // What a value that is not a number becomes: the text, "True"/"False", the name.
    std::string Text() const;

private:
    Value value_;
};

using StatParams = std::vector<std::pair<std::string, StatValue>>;

}  // namespace GameClient
