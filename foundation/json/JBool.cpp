/*
 * Answers the value accessors from one stored bool. Copy goes through New, so copying a permanent
 * token still gives a fresh one.
 */
#include "foundation/json/JBool.h"

#include <functional>

#include "foundation/json/JsonWriter.h"

namespace KPlugin::Data::Json {

JRef<JBool> JBool::New(bool value) { return JRef<JBool>(new JBool(value)); }

JRef<JToken> JBool::Copy() const { return New(value_); }

std::optional<JPayload> JBool::GetValue() const { return JPayload(value_); }

std::optional<bool> JBool::GetBool() const { return value_; }

// The fallback goes unused, since a bool has a text of its own.
std::string JBool::OptString(std::string) const { return ToString(); }

void JBool::Write(JsonWriter& writer) const { writer.Write(value_); }

bool JBool::Equals(const JToken& other) const {
    // The cast gives null for a token of another class, so the number 1 does not equal true.
    const auto* same = dynamic_cast<const JBool*>(&other);
    return same && same->value_ == value_;
}

std::size_t JBool::GetHashCode() const { return std::hash<bool>()(value_); }

std::string JBool::ToString() const { return value_ ? "True" : "False"; }

}  // namespace KPlugin::Data::Json
