#include "foundation/json/JString.h"

#include <cstring>
#include <functional>
#include <limits>

#include "foundation/json/JSizes.h"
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

JString::JString(std::string_view value)
    : JValue(JType::String),
      text_(inline_),
      size_(Checked32(value.size(), std::numeric_limits<std::uint32_t>::max(), "JString length")) {
    if (size_ > INLINE_BYTES) {
        text_ = static_cast<const char*>(JTokenPool::Allocate(size_));
    }
    if (size_ != 0) {
        std::memcpy(const_cast<char*>(text_), value.data(), size_);
    }
}

JString::~JString() {
    if (text_ != inline_) {
        JTokenPool::Release(const_cast<char*>(text_), size_);
    }
}

JRef<JString> JString::New(std::string_view value) { return JRef<JString>(new JString(value)); }

JRef<JToken> JString::Copy() const { return New(value()); }

std::optional<JPayload> JString::GetValue() const { return JPayload(std::string(value())); }

std::optional<std::string> JString::GetString() const { return std::string(value()); }

bool JString::OptBool(bool fallback) const {
    const std::string_view text = TrimJsonBlanks(value());
    if (EqualsIgnoringCase(text, "true")) {
        return true;
    }
    if (EqualsIgnoringCase(text, "false")) {
        return false;
    }
    return fallback;
}

std::int32_t JString::OptInt(std::int32_t fallback) const {
    const auto whole =
        JsonNumbers::ParseIntegerText(value(), std::numeric_limits<std::int32_t>::min(),
                                      std::numeric_limits<std::int32_t>::max());
    return whole ? static_cast<std::int32_t>(*whole) : fallback;
}

std::int64_t JString::OptLong(std::int64_t fallback) const {
    return JsonNumbers::ParseIntegerText(value(), std::numeric_limits<std::int64_t>::min(),
                                         std::numeric_limits<std::int64_t>::max())
        .value_or(fallback);
}

float JString::OptFloat(float fallback) const {
    return JsonNumbers::ParseFloatText(value()).value_or(fallback);
}

double JString::OptDouble(double fallback) const {
    return JsonNumbers::ParseDoubleText(value()).value_or(fallback);
}

void JString::Write(JsonWriter& writer) const { writer.Write(value()); }

bool JString::Equals(const JToken& other) const {
    const auto* same = dynamic_cast<const JString*>(&other);
    return same && same->value() == value();
}

std::size_t JString::GetHashCode() const { return std::hash<std::string_view>()(value()); }

std::string JString::ToString() const { return std::string(value()); }

}  // namespace KPlugin::Data::Json
