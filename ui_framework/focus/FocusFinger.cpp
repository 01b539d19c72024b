/*
 * Keeps a pointer on the focused item: SetData stores the item and shows the pointer, and Update
 * then jumps or glides towards it each frame.
 */
#include "ui_framework/focus/FocusFinger.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/reflection/TypeRegistry.h"

namespace {

constexpr float GLIDE_RATE = 15;

// Without a content rect, the component's own node is the one that moves.
Engine::Node* PointerNode(const Engine::Ref<Engine::RectTransform>& content, Engine::Node* own) {
    return content ? content->GetNode() : own;
}

}  // namespace

void FocusFinger::SetData(KPlugin::Focus::FocusItem* item) {
    Engine::Node* pointer = PointerNode(traContent, GetNode());
    if (!pointer->ActiveSelf()) pointer->SetActive(true);
    _item = item;
}

void FocusFinger::SetPositionDir(Engine::Vector2 position) {
    Engine::Node* pointer = PointerNode(traContent, GetNode());
    const Engine::Vector3 now = pointer->WorldPosition();
    pointer->SetWorldPosition({position.x, position.y, now.z});
}

void FocusFinger::Update() {
    KPlugin::Focus::FocusItem* item = _item.Get();
    if (!item) return;
    const Engine::Vector3 target = item->GetFocusPos(false);
    // A cleared flag asks for a single jump; setting it again on the item makes the following
    // frames glide.
    if (!item->UseLerpEffect) {
        SetPositionDir({target.x, target.y});
        item->UseLerpEffect = true;
        return;
    }
    const Engine::Vector3 now = PointerNode(traContent, GetNode())->WorldPosition();
    // At 1/60 s the step covers a quarter of the remaining distance; the cap stops a long frame
    // from overshooting.
    const float t = std::min(1.0f, Engine::Time().UnscaledDeltaTime() * GLIDE_RATE);
    SetPositionDir({now.x + (target.x - now.x) * t, now.y + (target.y - now.y) * t});
}

void FocusFinger::Register() {
    Engine::TypeRegistry::Register<FocusFinger>("FocusFinger")
        .Field("traContent", &FocusFinger::traContent);
}
