/*
 * Turns the node's rect into pixel bounds; a node lacking a rect or a pixel mapping gives an empty
 * rectangle.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/core/RectTransform.h"
#include "engine/ui/CanvasSpace.h"

namespace Engine {

FloatRect RectMask2D::CanvasRect() const {
    const RectTransform* rect = GetNode()->GetRectTransform();
    const auto toPixels = LocalToPixels(*GetNode());
    if (!rect || !toPixels) return {};
    return PixelBounds(*toPixels, rect->GetRect());
}

}  // namespace Engine
