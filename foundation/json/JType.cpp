/*
 * Turns a token kind into text through one switch; the views point at string literals, so they
 * stay valid for the whole program.
 */
#include "foundation/json/JType.h"

namespace KPlugin::Data::Json {

std::string_view JTypeName(JType type) {
    switch (type) {
        case JType::None:
            return "None";
        case JType::Null:
            return "Null";
        case JType::Bool:
            return "Bool";
        case JType::Number:
            return "Number";
        case JType::String:
            return "String";
        case JType::Object:
            return "Object";
        case JType::Array:
            return "Array";
    }
    // Reached only by a value outside the enumerators, such as 7 cast to JType.
    return "Unknown";
}

}  // namespace KPlugin::Data::Json
