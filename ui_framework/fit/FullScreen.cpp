#include "ui_framework/fit/FullScreen.h"

#include "engine/core/RectTransform.h"
#include "engine/reflection/TypeRegistry.h"
#include "ui_framework/fit/ScreenFit.h"

namespace UI {

namespace {

Engine::Vector2 Flat(Engine::Vector3 v) { return {v.x, v.y}; }

// A vector (not a point) from one node's space into another's, through world space.
Engine::Vector2 VectorBetween(const Engine::Node& from, const Engine::Node& to, Engine::Vector2 v) {
    const Engine::Vector3 world = from.TransformPoint({v.x, v.y, 0}) - from.TransformPoint({});
    return Flat(to.InverseTransformPoint(world) - to.InverseTransformPoint({}));
}

}  // namespace

void FullScreen::Refit() {
    const ScreenFit* fit = ScreenFit::Ins();
    Engine::RectTransform* self = GetNode()->GetRectTransform();
    Engine::Node* parent = GetNode()->Parent();
    if (!fit || !fit->GameArea || !self || !parent) return;
    const Engine::Node& area = *fit->GameArea->GetNode();
    Engine::Rect r = fit->GameArea->GetRect();
    if (const Engine::RectTransform* safe = fit->SafeArea.Get()) {
        const Engine::Vector3 scale = safe->GetNode()->LocalScale();
        const Engine::Vector2 size{safe->Size().x * scale.x, safe->Size().y * scale.y};
        const Engine::Vector2 centre = safe->AnchoredPosition();
        const float left = ExtendToLeft ? r.x : centre.x - size.x / 2;
        const float right = ExtendToRight ? r.x + r.width : centre.x + size.x / 2;
        const float bottom = ExtendToBottom ? r.y : centre.y - size.y / 2;
        const float top = ExtendToTop ? r.y + r.height : centre.y + size.y / 2;
        r = {left, bottom, right - left, top - bottom};
    }
    const Engine::Vector2 size = VectorBetween(area, *GetNode(), {r.width, r.height});
    const Engine::Vector3 centre = parent->InverseTransformPoint(
        area.TransformPoint({r.x + r.width / 2, r.y + r.height / 2, 0}));
    // The size first: the node's place is its pivot's, which sits off the centre unless centred.
    self->SetSizeDelta(self->SizeDelta() + size - self->Size());
    const Engine::Vector2 pivotOffset{(self->Pivot().x - 0.5f) * size.x,
                                      (self->Pivot().y - 0.5f) * size.y};
    const Engine::Vector2 offsetInParent = VectorBetween(*GetNode(), *parent, pivotOffset);
    GetNode()->SetLocalPosition(
        {centre.x + offsetInParent.x, centre.y + offsetInParent.y, GetNode()->LocalPosition().z});
    lastSize = self->Size();
    lastArea = fit->GameArea->Size();
}

void FullScreen::LateUpdate() {
    const Engine::RectTransform* self = GetNode()->GetRectTransform();
    if (!self) return;
    // The game area is refitted after a panel opened over it may have fitted to the old one (the
    // first frame, a window resized): follow it as well as the panel's own size.
    const ScreenFit* fit = ScreenFit::Ins();
    const Engine::Vector2 area = fit && fit->GameArea ? fit->GameArea->Size() : lastArea;
    const Engine::Vector2 size = self->Size();
    if (size.x != lastSize.x || size.y != lastSize.y || area.x != lastArea.x ||
        area.y != lastArea.y)
        Refit();
}

void FullScreen::Register() {
    Engine::TypeRegistry::Register<FullScreen>("FullScreen")
        .Field("ExtendToTop", &FullScreen::ExtendToTop)
        .Field("ExtendToBottom", &FullScreen::ExtendToBottom)
        .Field("ExtendToLeft", &FullScreen::ExtendToLeft)
        .Field("ExtendToRight", &FullScreen::ExtendToRight);
}

}  // namespace UI
