#pragma once
// Layers as the masks that name them: a mask with one bit set names the layer of that bit.
#include "engine/core/Node.h"

namespace RHVUtility::LayerUtility {

// The index of the highest set bit of a positive mask (the layer a one-bit mask names). For 0 or
// a negative mask logs "获取layermask的序号时出错" and returns -1.
int GetLayerIndex(int mask);
// 1 shifted left by the index modulo 32.
int GetLayerMaskFromIndex(int index);

// The node's layer becomes GetLayerIndex(mask); a mask naming no layer leaves it as it was.
void SetLayer(Engine::Node& node, int mask);
// The same on the node and every descendant, depth first.
void SetLayerRecursion(Engine::Node& node, int mask);
void SetLayerRecursionByIndex(Engine::Node& node, int index);

}  // namespace RHVUtility::LayerUtility
