/*
 * Builds the screens of one stack call, keeps them as items and forwards the stack's callbacks to
 * them. A group spawns its instances through its stack, optionally under a container node of its
 * own, and each item caches the stack behaviours found on its instance's root. Cover callbacks can
 * start at a page and pass through group and item down to the behaviours. Spawn swaps the
 * instances inside the existing items and collects the behaviours again, so the items keep their
 * order.
 */
#include "ui_framework/stack/UIGroup.h"

#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/ui/GraphicRaycaster.h"
#include "ui_framework/fit/FullScreen.h"
#include "ui_framework/stack/UIShowArgs.h"
#include "ui_framework/stack/UIStack.h"

namespace KUI {

UIItem::UIItem(UIPrefab prefab, Engine::Node* instance, Engine::Canvas* canvas)
    : Prefab(std::move(prefab)), Instance(instance), InstanceCanvas(canvas) {
    CollectBehaviours();
}

void UIItem::CollectBehaviours() {
    UiStackBehaviours.clear();
    Engine::Node* node = Instance.Get();
    if (!node) return;
    for (IUIStackBehaviour* behaviour : node->GetComponents<IUIStackBehaviour>()) {
        // Both members point at the same object: the reference tells whether it still exists, and
        // the raw interface pointer is used only after that test. The two types are unrelated by
        // inheritance, so the conversion needs dynamic_cast.
        UiStackBehaviours.push_back({dynamic_cast<Engine::Component*>(behaviour), behaviour});
    }
}

template <typename Call>
void UIItem::Each(Call call) const {
    // A callback may close or destroy screens; walk a copy and skip what is gone.
    const std::vector<StackBehaviour> behaviours = UiStackBehaviours;
    for (const StackBehaviour& entry : behaviours)
        if (entry.component) call(*entry.behaviour, *entry.component.Get());
}

void UIItem::SendEnterStack(const UIArgs& args) const {
    Each([&args](IUIStackBehaviour& behaviour, Engine::Component& component) {
        behaviour.OnUIShow(args);
        const Engine::TypeInfo* type = Engine::TypeRegistry::Find(component);
        const UIShowArgsBinder* binder = type ? type->Extension<UIShowArgsBinder>() : nullptr;
        // OnUIShow has already run and may have taken the component off its node; the binder is
        // called only while it still has one.
        if (!binder || !component.GetNode()) return;
        // The binder returns a text only when it could not make the call with these arguments.
        // That is logged, and the remaining behaviours still get theirs.
        if (auto mismatch = binder->call(component, args)) {
            Engine::Log::Error("[UIStack] OnUIShowArgs of " + type->Name() + " on \"" +
                               component.GetNode()->Path() + "\" skipped: " + *mismatch);
        }
    });
}

void UIItem::SendLeaveStack() const {
    Each([](IUIStackBehaviour& behaviour, Engine::Component&) { behaviour.OnUIClose(); });
}
void UIItem::SendBeenOverlay() const {
    // False marks an overlay, where the screen is not hidden by a new page; the cover variants
    // pass true.
    Each([](IUIStackBehaviour& behaviour, Engine::Component&) { behaviour.OnUIPause(false); });
}
void UIItem::SendDeOverlay() const {
    Each([](IUIStackBehaviour& behaviour, Engine::Component&) { behaviour.OnUIResume(false); });
}
void UIItem::SendBeenCover() const {
    Each([](IUIStackBehaviour& behaviour, Engine::Component&) { behaviour.OnUIPause(true); });
}
void UIItem::SendDeCover() const {
    Each([](IUIStackBehaviour& behaviour, Engine::Component&) { behaviour.OnUIResume(true); });
}

UIGroup::UIGroup(UIStack& stack, const std::vector<UIPrefab>& prefabs) : stack_(&stack) {
    if (stack.CreateGroupNode) {
        Engine::Node* container = Engine::Node::Create("Group");
        auto* rect = container->AddComponent<Engine::RectTransform>();
        // Anchors from 0 to 1 with zero offsets on both corners make the container fill its
        // parent, whatever the parent's size.
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetPivot({0.5f, 0.5f});
        rect->SetOffsetMin({0, 0});
        rect->SetOffsetMax({0, 0});
        container->SetParent(stack.GetNode(), false);
        if (stack.FitToGameArea) container->AddComponent<UI::FullScreen>();
        // Has to be set before the items are made, since PrefabToUIItem reads it to choose their
        // parent.
        container_ = container;
    }
    for (const UIPrefab& prefab : prefabs) items_.push_back(PrefabToUIItem(prefab));
    // Comes last, so the hook sees a group whose items are all in place.
    stack.OnUIGroupCreated(*this);
}

UIItem UIGroup::PrefabToUIItem(const UIPrefab& prefab) {
    UIStack& stack = *stack_;
    Engine::Node* instance = stack.Spawn(prefab);
    if (container_) instance->SetParent(container_.Get(), true);
    Engine::Canvas* canvas = nullptr;
    if (stack.CreateCanvasPerObject) {
        // The template may bring its own canvas, and a reused instance may still carry the one
        // added in an earlier use, so both components are looked up before they are added.
        canvas = instance->GetComponent<Engine::Canvas>();
        if (!canvas) canvas = instance->AddComponent<Engine::Canvas>();
        if (!instance->GetComponent<Engine::GraphicRaycaster>())
            instance->AddComponent<Engine::GraphicRaycaster>();
    }
    return UIItem(prefab, instance, canvas);
}

void UIGroup::Spawn() {
    for (UIItem& item : items_) {
        Engine::Node* instance = stack_->Spawn(item.Prefab);
        if (container_) instance->SetParent(container_.Get(), true);
        item.Instance = instance;
        if (item.InstanceCanvas) item.InstanceCanvas = instance->GetComponent<Engine::Canvas>();
        // A fresh instance carries fresh behaviours; the old list would call the parked ones.
        item.CollectBehaviours();
    }
}

void UIGroup::Despawn(bool destroy) {
    // The group may outlive its stack. Then there is no pool to take the instances back, and only
    // the container is destroyed.
    if (UIStack* stack = stack_.Get()) {
        for (const UIItem& item : items_) stack->Despawn(item.Instance.Get(), destroy);
    }
    // The instances go back first: the pool moves parked ones under its own node, and a container
    // destroyed earlier would take them with it.
    if (container_) Engine::Destroy(container_.Get());
}

void UIGroup::SetInstancesActive(bool active) const {
    for (const UIItem& item : items_)
        if (item.Instance) item.Instance->SetActive(active);
}

// Taking the callback as a member pointer lets the five argument-free broadcasts share this loop;
// SendEnterStack has its own because it passes arguments.
void UIGroup::Broadcast(void (UIItem::*send)() const) const {
    for (const UIItem& item : items_)
        if (item.Instance) (item.*send)();
}

void UIGroup::SendEnterStack(const UIArgs& args) const {
    for (const UIItem& item : items_)
        if (item.Instance) item.SendEnterStack(args);
}
void UIGroup::SendLeaveStack() const { Broadcast(&UIItem::SendLeaveStack); }
void UIGroup::SendBeenOverlay() const { Broadcast(&UIItem::SendBeenOverlay); }
void UIGroup::SendDeOverlay() const { Broadcast(&UIItem::SendDeOverlay); }
void UIGroup::SendBeenCover() const { Broadcast(&UIItem::SendBeenCover); }
void UIGroup::SendDeCover() const { Broadcast(&UIItem::SendDeCover); }

void UIPage::SendBeenCover() const {
    for (const UIGroupRef& group : Groups) group->SendBeenCover();
}
void UIPage::SendDeCover() const {
    for (const UIGroupRef& group : Groups) group->SendDeCover();
}

}  // namespace KUI
