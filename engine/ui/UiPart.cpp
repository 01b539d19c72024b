/*
 * Finds a component's UiPart by address; parts enter the map when constructed and leave when
 * destroyed.
 */
#include "engine/ui/UiPart.h"

#include <unordered_map>

namespace Engine {
namespace {

// Built on first use, so it exists before any part registers.
std::unordered_map<const Component*, UiPart*>& Parts() {
    static std::unordered_map<const Component*, UiPart*> parts;
    return parts;
}

}  // namespace

UiPart::UiPart(const Component* self) : self_(self) { Parts()[self] = this; }

UiPart::~UiPart() { Parts().erase(self_); }

UiPart* UiPart::Of(const Component* component) {
    auto found = Parts().find(component);
    return found == Parts().end() ? nullptr : found->second;
}

}  // namespace Engine
