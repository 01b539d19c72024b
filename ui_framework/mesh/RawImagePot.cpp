/*
 * Gives a raw image its stored size on demand, through a method also registered as a handler.
 */
#include "ui_framework/mesh/RawImagePot.h"

#include "engine/reflection/TypeRegistry.h"

namespace UI {

void RawImagePot::SetOriginSize() {
    Engine::RectTransform* rect = GetRectTransform();
    if (!rect) return;
    // With both anchors on one point, the size delta is the rect's whole size.
    rect->SetAnchorMax(rect->AnchorMin());
    rect->SetSizeDelta(OriginSize);
}

void RawImagePot::Register() {
    Engine::TypeRegistry::Register<RawImagePot>("RawImagePot")
        .Base<Engine::RawImage>()
        .Field("OriginSize", &RawImagePot::OriginSize)
        .Handler("SetOriginSize", &RawImagePot::SetOriginSize);
}

}  // namespace UI
