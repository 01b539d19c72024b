/*
 * Words the std::logic_error for a handle that cannot be dereferenced, telling one never set from
 * one whose object is gone.
 */
#include "engine/core/Ref.h"

#include <stdexcept>
#include <string>

#include "engine/core/TypeName.h"

namespace Engine {

void ThrowEmptyRef(const std::type_info& type, const ObjectLife* life) {
    const std::string handle = "Ref<" + TypeName(type) + ">";
    if (!life) throw std::logic_error("empty " + handle + " used: it was never set");
    // Without a recorded description, as when MarkDestroyed never ran, the id alone identifies the
    // object.
    const std::string object = life->description.empty() ? "object " + std::to_string(life->id)
                                                         : life->description + " (object " +
                                                               std::to_string(life->id) + ")";
    throw std::logic_error(handle + " used after " + object + " was destroyed");
}

}  // namespace Engine
