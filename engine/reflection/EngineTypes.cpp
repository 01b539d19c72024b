/*
 * Gives the type registry named access to RectTransform's layout properties, through its getters
 * and setters.
 */
#include "engine/reflection/EngineTypes.h"

#include <mutex>

#include "engine/core/RectTransform.h"
#include "engine/reflection/TypeRegistry.h"

namespace Engine {

void RegisterEngineTypes() {
    static std::once_flag once;
    // The registry throws std::logic_error when a name is registered twice, so repeated calls,
    // such as DumpNode's for each node, must skip the body.
    std::call_once(once, [] {
        TypeRegistry::Register<RectTransform>("RectTransform")
            .Property("anchorMin", &RectTransform::AnchorMin, &RectTransform::SetAnchorMin)
            .Property("anchorMax", &RectTransform::AnchorMax, &RectTransform::SetAnchorMax)
            .Property("pivot", &RectTransform::Pivot, &RectTransform::SetPivot)
            .Property("anchoredPosition", &RectTransform::AnchoredPosition,
                      &RectTransform::SetAnchoredPosition)
            .Property("sizeDelta", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta);
    });
}

}  // namespace Engine
