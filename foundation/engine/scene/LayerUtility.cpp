#include "foundation/engine/scene/LayerUtility.h"

#include <cstdint>

#include "engine/core/Log.h"

namespace RHVUtility::LayerUtility {

int GetLayerIndex(int mask) {
    // Up to 32 inclusive, as the shift count wraps: a mask of 1 answers at 0 either way.
    for (int i = 0; i <= 32; ++i)
        if ((mask >> (i % 32)) == 1) return i;
    Engine::Log::Error("获取layermask的序号时出错");
    return -1;
}

int GetLayerMaskFromIndex(int index) {
    // Negative indices wrap like positive ones (-1 is bit 31), without shifting by a negative
    // count.
    return static_cast<int>(std::uint32_t{1} << (static_cast<unsigned>(index) & 31u));
}

void SetLayer(Engine::Node& node, int mask) {
    const int index = GetLayerIndex(mask);
    if (index >= 0) node.SetLayer(index);
}

void SetLayerRecursion(Engine::Node& node, int mask) {
    const int index = GetLayerIndex(mask);
    if (index >= 0) SetLayerRecursionByIndex(node, index);
}

void SetLayerRecursionByIndex(Engine::Node& node, int index) {
    node.SetLayer(index);
    for (Engine::Node* child : node.Children()) SetLayerRecursionByIndex(*child, index);
}

}  // namespace RHVUtility::LayerUtility
