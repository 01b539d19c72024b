#pragma once

#include <cstdint>
#include <string_view>

#include "foundation/json/JValue.h"

namespace KPlugin::Data::Json {

// Text, held as UTF-8. The Opt family also reads the text as a bool or a number.
class JString final : public JValue {
public:
    static JRef<JString> New(std::string_view value);

    std::string_view value() const { return {text_, size_}; }

    ~JString() override;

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
    explicit JString(std::string_view value);

    // Short texts sit in the token itself, longer ones in a buffer from the token pool: a table's
    // strings then cost no call to the general heap, and the token fills its size class.
    static constexpr std::size_t INLINE_BYTES = 12;

    const char* text_;
    std::uint32_t size_;
    char inline_[INLINE_BYTES];
};

}  // namespace KPlugin::Data::Json
