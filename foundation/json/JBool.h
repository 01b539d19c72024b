/*
 * Declares the token for a JSON true or false. Callers get a new token from each call of New,
 * while the second private constructor lets JSharedValues build permanent ones.
 */
#pragma once

#include "foundation/json/JValue.h"

namespace KPlugin::Data::Json {

class JBool final : public JValue {
public:
    static JRef<JBool> New(bool value);

    bool value() const { return value_; }

    JRef<JToken> Copy() const override;
    std::optional<JPayload> GetValue() const override;
    std::optional<bool> GetBool() const override;
    // "True" or "False", as the Opt family and ToString render a bool.
    std::string OptString(std::string fallback) const override;
    void Write(JsonWriter& writer) const override;
    bool Equals(const JToken& other) const override;
    std::size_t GetHashCode() const override;
    std::string ToString() const override;

private:
    friend struct JSharedValues;
    explicit JBool(bool value) : JValue(JType::Bool), value_(value) {}
    // Being constexpr, it can make a permanent token at compile time. JObject stores a copy of
    // such a token, because a permanent one never takes a name.
    constexpr JBool(bool value, Permanent permanent)
        : JValue(JType::Bool, permanent), value_(value) {}

    bool value_;
};

}  // namespace KPlugin::Data::Json
