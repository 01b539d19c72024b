#pragma once

#include <string_view>

namespace KPlugin::Data::Json {

// The kind of a token. The numbers are part of the design and must not be reordered.
enum class JType {
    None = 0,  // not present: a missing member or path
    Null = 1,  // an explicit JSON null
    Bool = 2,
    Number = 3,  // any of JInt, JLong, JFloat, JDouble
    String = 4,
    Object = 5,
    Array = 6,
};

// The enumerator's own name ("None", "Object", ...), as failure messages print it.
std::string_view JTypeName(JType type);

}  // namespace KPlugin::Data::Json
