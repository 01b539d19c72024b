/*
 * Names a component for messages by its dynamic type and, once attached, its node's path.
 */
#include "engine/core/Component.h"

#include "engine/core/Node.h"
#include "engine/core/TypeName.h"

namespace Engine {

std::string Component::Describe() const {
    std::string text = TypeName(typeid(*this));
    if (node_) text += " on \"" + node_->Path() + "\"";
    return text;
}

}  // namespace Engine
