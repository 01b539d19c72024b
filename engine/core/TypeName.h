#pragma once
// Readable C++ type names for log lines and dumps.
#include <string>
#include <typeindex>
#include <typeinfo>

namespace Engine {

std::string TypeName(const std::type_info& type);
std::string TypeName(std::type_index type);

}  // namespace Engine
