#pragma once
// Reads a template or scene document (the format is described in docs/architecture/engine-core.md).
//
// A template is one node object; a scene is {"roots": [node, ...]}. A node:
//   {"name": "Panel", "id": "panel", "active": true, "layer": 5,
//    "position": [x, y, z], "rotation": [x, y, z], "scale": [x, y, z],
//    "components": [{"type": "Button", "id": "ok", "fields": {"target": {"ref": "panel"}}}],
//    "children": [...]}
// Only "name" is required. Field values follow FieldJson.h; a reference is {"ref": id} or null,
// where the id names a node or a component of the same document (a node id given to a
// component field picks that node's component of the field's type).
#include <string>
#include <string_view>

#include "engine/templates/Template.h"

namespace Engine {

// Throws TemplateError, naming `path` and the place in the document, for malformed JSON, an
// unknown key, component type or field, a value of the wrong kind, or an unknown or repeated id.
Template ReadTemplate(std::string_view text, const std::string& path);

}  // namespace Engine
