/*
 * Names each field kind for error messages, such as "expects a value of kind colour" from
 * PlainFieldTraits.
 */
#include "engine/reflection/FieldValue.h"

namespace Engine {

const char* FieldKindName(FieldKind kind) {
    switch (kind) {
        case FieldKind::Int:
            return "int";
        case FieldKind::Float:
            return "float";
        case FieldKind::Bool:
            return "bool";
        case FieldKind::String:
            return "string";
        case FieldKind::Color:
            return "colour";
        case FieldKind::Vector2:
            return "vector2";
        case FieldKind::Vector3:
            return "vector3";
        case FieldKind::Enum:
            return "enum";
        case FieldKind::NodeRef:
            return "node reference";
        case FieldKind::ComponentRef:
            return "component reference";
        case FieldKind::List:
            return "list";
    }
    // Reached only by a value outside the enumerators. The switch has no default, so compilers can
    // warn when a new kind lacks a name.
    return "?";
}

}  // namespace Engine
