#pragma once
// How an event finds its receivers: the nearest node, from a node up through its ancestors, with
// a live component implementing the handler interface, and there every such component. "Live" is
// not destroyed and, for a behaviour, active and enabled. A handler that throws is logged and the
// others still hear the event.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/SafeCall.h"

namespace Engine {

inline bool IsLiveReceiver(Component* component) {
    if (component->IsDestroyed()) return false;
    auto* behaviour = dynamic_cast<Behaviour*>(component);
    return !behaviour || behaviour->IsActiveAndEnabled();
}

template <typename Handler>
bool HasHandler(const Node& node) {
    for (Handler* handler : node.GetComponents<Handler>())
        if (IsLiveReceiver(dynamic_cast<Component*>(handler))) return true;
    return false;
}

template <typename Handler>
Node* FindHandlerNode(Node* from) {
    for (Node* node = from; node; node = node->Parent())
        if (HasHandler<Handler>(*node)) return node;
    return nullptr;
}

template <typename Handler, typename Call>
void SendTo(Node* node, const char* event, Call&& call) {
    if (!node || node->IsDestroyed()) return;
    std::vector<Handler*> handlers = node->GetComponents<Handler>();
    for (Handler* handler : handlers) {
        auto* component = dynamic_cast<Component*>(handler);
        if (!IsLiveReceiver(component)) continue;
        SafeCall([&] { call(*handler); },
                 [&] { return std::string(event) + " of " + component->Describe(); });
    }
}

}  // namespace Engine
