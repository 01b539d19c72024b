/*
 * Implements the two tokens that stand for no value; both write a JSON null, but each has its own
 * test for equality.
 */
#include "foundation/json/JNone.h"

#include "foundation/json/JsonWriter.h"

namespace KPlugin::Data::Json {

JRef<JNone> JNone::New(std::string_view name) { return JRef<JNone>(new JNone(name)); }

// The copy does not keep the name that was asked for.
JRef<JToken> JNone::Copy() const { return New(); }

void JNone::Write(JsonWriter& writer) const { writer.WriteNull(); }

// The names do not count, so the hash has to be the same for all of them.
bool JNone::Equals(const JToken& other) const { return other.IsNone(); }

std::size_t JNone::GetHashCode() const { return 0; }

std::string JNone::ToString() const { return "null"; }

JRef<JNull> JNull::New() { return JRef<JNull>(new JNull()); }

JRef<JToken> JNull::Copy() const { return New(); }

void JNull::Write(JsonWriter& writer) const { writer.WriteNull(); }

bool JNull::Equals(const JToken& other) const { return other.IsNull(); }

std::size_t JNull::GetHashCode() const { return 0; }

std::string JNull::ToString() const { return "null"; }

}  // namespace KPlugin::Data::Json
