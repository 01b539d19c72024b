/*
 * Demangles type names through the C++ ABI and strips the anonymous namespace marker.
 */
#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace Engine {

namespace {

std::string Demangle(const char* mangled) {
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    // When demangling fails, the raw name is used.
    std::string name =
        status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
    // Types local to one file read better without the marker.
    const std::string_view anonymous = "(anonymous namespace)::";
    // Repeats because template arguments can carry the marker as well.
    for (auto at = name.find(anonymous); at != std::string::npos; at = name.find(anonymous))
        name.erase(at, anonymous.size());
    return name;
}

}  // namespace

std::string TypeName(const std::type_info& type) { return Demangle(type.name()); }

std::string TypeName(std::type_index type) { return Demangle(type.name()); }

}  // namespace Engine
