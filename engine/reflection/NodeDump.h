#pragma once
// A node tree as JSON, for tests, the debug console and scenario scripts: per node its name,
// own and effective active state, layer, local transform, components (registered name, whether
// a behaviour is enabled, and every registered field) and children. The shape follows the
// template format, with references printed as paths.
#include "engine/core/Node.h"
#include "foundation/json/Json.h"

namespace Engine {

KPlugin::Data::Json::JRef<KPlugin::Data::Json::JObject> DumpNode(const Node& node);

}  // namespace Engine
