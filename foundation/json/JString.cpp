#include "foundation/json/JString.h"

#include <functional>
#include <limits>

#include "foundation/json/JsonBlanks.h"
#include "foundation/json/JsonNumbers.h"
#include "foundation/json/JsonWriter.h"

namespace KPlugin::Data::Json {

namespace {

bool EqualsIgnoringCase(std::string_view text, std::string_view lowerWord) {
    if (text.size() != lowerWord.size()) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c =
            text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
        if (c != lowerWord[i]) {
            return false;
        }
    }
    return true;
}

}  // namespace

JRef<JString> JString::New(std::string value) {
    return JRef<JString>(new JString(std::move(value)));
}

JRef<JToken> JString::Copy() const { return New(value_); }

std::optional<JPayload> JString::GetValue() const { return JPayload(value_); }

std::optional<std::string> JString::GetString() const { return value_; }

bool JString::OptBool(bool fallback) const {
    const std::string_view text = TrimJsonBlanks(value_);
    if (EqualsIgnoringCase(text, "true")) {
        return true;
    }
    if (EqualsIgnoringCase(text, "false")) {
        return false;
    }
    return fallback;
}

std::int32_t JString::OptInt(std::int32_t fallback) const {
    const auto value = JsonNumbers::ParseIntegerText(
        value_, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
    return value ? static_cast<std::int32_t>(*value) : fallback;
}

std::int64_t JString::OptLong(std::int64_t fallback) const {
    return JsonNumbers::ParseIntegerText(value_, std::numeric_limits<std::int64_t>::min(),
                                         std::numeric_limits<std::int64_t>::max())
        .value_or(fallback);
}

float JString::OptFloat(float fallback) const {
    return JsonNumbers::ParseFloatText(value_).value_or(fallback);
}

double JString::OptDouble(double fallback) const {
    return JsonNumbers::ParseDoubleText(value_).value_or(fallback);
}

void JString::Write(JsonWriter& writer) const { writer.Write(std::string_view(value_)); }

bool JString::Equals(const JToken& other) const {
    const auto* same = dynamic_cast<const JString*>(&other);
    return same && same->value_ == value_;
}

std::size_t JString::GetHashCode() const { return std::hash<std::string>()(value_); }

std::string JString::ToString() const { return value_; }

}  // namespace KPlugin::Data::Json
