#pragma once

#include "foundation/json/JValue.h"

namespace KPlugin::Data::Json {

// Text, held as UTF-8. The Opt family also reads the text as a bool or a number.
class JString final : public JValue {
public:
    static JRef<JString> New(std::string value);

    const std::string& value() const { return value_; }

    JRef<JToken> Copy() const override;
    std::optional<JPayload> GetValue() const override;
    std::optional<std::string> GetString() const override;
    // "true" or "false" in any letter case, blanks around allowed.
    bool OptBool(bool fallback) const override;
    // Blanks around and a leading sign allowed; the fractional forms also take a decimal point,
    // an exponent and "," group separators. Text that does not parse gives the fallback.
    std::int32_t OptInt(std::int32_t fallback) const override;
    std::int64_t OptLong(std::int64_t fallback) const override;
    float OptFloat(float fallback) const override;
    double OptDouble(double fallback) const override;
    void Write(JsonWriter& writer) const override;
    // Ordinal: the same text byte for byte.
    bool Equals(const JToken& other) const override;
    std::size_t GetHashCode() const override;
    std::string ToString() const override;

private:
    explicit JString(std::string value) : JValue(JType::String), value_(std::move(value)) {}

    std::string value_;
};

}  // namespace KPlugin::Data::Json
