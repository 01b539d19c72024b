/*
 * Implements the conversions, comparison and text of the four number classes once, as a template
 * over the stored type and the class itself. The accessors convert from the stored value on each
 * call, so reading a number as another type never changes the token.
 */
#include "foundation/json/JNumber.h"

#include <cmath>
#include <functional>
#include <limits>
#include <type_traits>

#include "foundation/json/JsonNumbers.h"
#include "foundation/json/JsonWriter.h"

namespace KPlugin::Data::Json {

namespace {

// As an int, 2.9 gives 2 and -2.9 gives -2, 3e9 gives 2147483647, and the JLong 4294967297 gives
// 1.
template <class Integer, class T>
Integer ToInteger(T value) {
    if constexpr (std::is_integral_v<T>) {
        // Two's complement wrap-around: a JLong read as an int keeps its low 32 bits.
        return static_cast<Integer>(value);
    } else {
        // NaN must go first: it fails both range tests below, and casting it to an integer is
        // undefined.
        if (std::isnan(value)) {
            return 0;
        }
        // 2^31 and 2^63 are exact in float and double, unlike the integer maximums.
        constexpr T limit =
            static_cast<T>(-static_cast<double>(std::numeric_limits<Integer>::min()));
        // The test includes the limit itself, as 2^31 is already one more than the largest int.
        if (value >= limit) {
            return std::numeric_limits<Integer>::max();
        }
        if (value <= -limit) {
            return std::numeric_limits<Integer>::min();
        }
        return static_cast<Integer>(value);
    }
}

}  // namespace

template <class T, class Derived>
JRef<JToken> JNumber<T, Derived>::Copy() const {
    // Goes through the derived class, so a JLong copies to a JLong, and a permanent token to an
    // ordinary one.
    return Derived::New(value_);
}

template <class T, class Derived>
std::optional<JPayload> JNumber<T, Derived>::GetValue() const {
    return JPayload(value_);
}

template <class T, class Derived>
std::optional<std::int32_t> JNumber<T, Derived>::GetInt() const {
    return ToInteger<std::int32_t>(value_);
}

template <class T, class Derived>
std::optional<std::int64_t> JNumber<T, Derived>::GetLong() const {
    return ToInteger<std::int64_t>(value_);
}

template <class T, class Derived>
std::optional<float> JNumber<T, Derived>::GetFloat() const {
    // Large integers are rounded: 16777217 becomes 16777216.
    return static_cast<float>(value_);
}

template <class T, class Derived>
std::optional<double> JNumber<T, Derived>::GetDouble() const {
    return static_cast<double>(value_);
}

template <class T, class Derived>
std::string JNumber<T, Derived>::OptString(std::string) const {
    return ToString();
}

template <class T, class Derived>
void JNumber<T, Derived>::Write(JsonWriter& writer) const {
    writer.Write(value_);
}

template <class T, class Derived>
bool JNumber<T, Derived>::Equals(const JToken& other) const {
    // A NaN token equals nothing, not even itself, while 0.0 and -0.0 are equal.
    const auto* same = dynamic_cast<const Derived*>(&other);
    return same && same->value_ == value_;
}

template <class T, class Derived>
std::size_t JNumber<T, Derived>::GetHashCode() const {
    // +0 and -0 are equal, so they must hash alike.
    return std::hash<T>()(value_ == 0 ? T(0) : value_);
}

template <class T, class Derived>
std::string JNumber<T, Derived>::ToString() const {
    if constexpr (std::is_integral_v<T>) {
        return std::to_string(value_);
    } else {
        return JsonNumbers::General(value_);
    }
}

// The header declares these instantiations extern, so this is where the code for them is made;
// another number class needs a line in both places.
template class JNumber<std::int32_t, JInt>;
template class JNumber<std::int64_t, JLong>;
template class JNumber<float, JFloat>;
template class JNumber<double, JDouble>;

JRef<JInt> JInt::New(std::int32_t value) { return JRef<JInt>(new JInt(value)); }

JRef<JLong> JLong::New(std::int64_t value) { return JRef<JLong>(new JLong(value)); }

JRef<JFloat> JFloat::New(float value) { return JRef<JFloat>(new JFloat(value)); }

JRef<JDouble> JDouble::New(double value) { return JRef<JDouble>(new JDouble(value)); }

}  // namespace KPlugin::Data::Json
