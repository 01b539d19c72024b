#pragma once
// Readable C++ type names for log lines and dumps.
#include <string>
#include <typeinfo>

namespace Engine {

std::string TypeName(const std::type_info& type);

}  // namespace Engine
