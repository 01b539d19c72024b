#pragma once
// Field values as JSON, the way templates write them and node dumps print them: numbers, bools
// and text as they are; colours as [r, g, b, a]; vectors as [x, y] or [x, y, z]; enums as their
// number; lists as arrays. References print as {"node": path} or {"node": path, "component":
// type}, or null.
#include <string>

#include "engine/reflection/FieldValue.h"
#include "foundation/json/Json.h"

namespace Engine {

namespace Json = KPlugin::Data::Json;

Json::JRef<Json::JToken> FieldToJson(const FieldValue& value);

// A value of a kind without references (not a list, node or component reference); throws
// std::invalid_argument naming what was expected when the token does not fit.
FieldValue PlainFieldFromJson(const Json::JToken& token, FieldKind kind);

}  // namespace Engine
