#pragma once

#include <cstdint>

#include "foundation/json/JValue.h"

namespace KPlugin::Data::Json {

// The four number classes share their conversions: every number answers every number accessor.
// Narrowing to an integer truncates toward zero (JLong to 32 bits keeps the low bits); a
// fractional value beyond the integer's range saturates and NaN becomes 0.
template <class T, class Derived>
class JNumber : public JValue {
public:
    T value() const { return value_; }

    JRef<JToken> Copy() const override;
    std::optional<JPayload> GetValue() const override;
    std::optional<std::int32_t> GetInt() const override;
    std::optional<std::int64_t> GetLong() const override;
    std::optional<float> GetFloat() const override;
    std::optional<double> GetDouble() const override;
    // The plain text, as ToString gives it.
    std::string OptString(std::string fallback) const override;
    void Write(JsonWriter& writer) const override;
    // Only a token of the same class is equal: JInt 1 is not JLong 1.
    bool Equals(const JToken& other) const override;
    std::size_t GetHashCode() const override;
    // Decimal digits; floats to 7 significant digits, doubles to 15.
    std::string ToString() const override;

protected:
    explicit JNumber(T value) : JValue(JType::Number), value_(value) {}
    constexpr JNumber(T value, Permanent permanent)
        : JValue(JType::Number, permanent), value_(value) {}

private:
    T value_;
};

class JInt final : public JNumber<std::int32_t, JInt> {
public:
    static JRef<JInt> New(std::int32_t value);

private:
    friend struct JSharedValues;
    using JNumber::JNumber;
};

class JLong final : public JNumber<std::int64_t, JLong> {
public:
    static JRef<JLong> New(std::int64_t value);

private:
    using JNumber::JNumber;
};

class JFloat final : public JNumber<float, JFloat> {
public:
    static JRef<JFloat> New(float value);

private:
    using JNumber::JNumber;
};

class JDouble final : public JNumber<double, JDouble> {
public:
    static JRef<JDouble> New(double value);

private:
    using JNumber::JNumber;
};

extern template class JNumber<std::int32_t, JInt>;
extern template class JNumber<std::int64_t, JLong>;
extern template class JNumber<float, JFloat>;
extern template class JNumber<double, JDouble>;

}  // namespace KPlugin::Data::Json
