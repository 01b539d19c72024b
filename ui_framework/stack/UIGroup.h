#pragma once
// The pieces of the screen stack: a screen entry (UIItem), the screens opened together by one
// call (UIGroup) and a page of groups (UIPage). Groups and pages carry the callback broadcasts;
// every broadcast skips an entry whose instance no longer exists.
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "ui_framework/stack/UIArgs.h"
#include "ui_framework/stack/UIBehaviour.h"
#include "ui_framework/stack/UIPool.h"

namespace KUI {

class UIStack;

class UIItem {
public:
    UIItem(UIPrefab prefab, Engine::Node* instance, Engine::Canvas* canvas);

    UIPrefab Prefab;
    Engine::Ref<Engine::Node> Instance;
    Engine::Ref<Engine::Canvas> InstanceCanvas;

    // Collects the stack behaviours on the instance's root again, in the order they sit there.
    void CollectBehaviours();

    void SendEnterStack(const UIArgs& args) const;
    void SendLeaveStack() const;
    void SendBeenOverlay() const;
    void SendDeOverlay() const;
    void SendBeenCover() const;
    void SendDeCover() const;

private:
    struct StackBehaviour {
        Engine::Ref<Engine::Component> component;  // reads empty once the behaviour is gone
        IUIStackBehaviour* behaviour;
    };
    template <typename Call>
    void Each(Call call) const;

    std::vector<StackBehaviour> UiStackBehaviours;
};

class UIGroup {
public:
    // Spawns every template in order from the stack's pool, then calls its OnUIGroupCreated.
    UIGroup(UIStack& stack, const std::vector<UIPrefab>& prefabs);

    const std::vector<UIItem>& Items() const { return items_; }
    Engine::Node* Container() const { return container_.Get(); }
    UIStack* Stack() const { return stack_.Get(); }

    // Fresh instances for every entry, from the stack's pool.
    void Spawn();
    void Despawn(bool destroy);
    void SetInstancesActive(bool active) const;

    void SendEnterStack(const UIArgs& args) const;
    void SendLeaveStack() const;
    void SendBeenOverlay() const;
    void SendDeOverlay() const;
    void SendBeenCover() const;
    void SendDeCover() const;

private:
    void Broadcast(void (UIItem::*send)() const) const;
    UIItem PrefabToUIItem(const UIPrefab& prefab);

    Engine::Ref<UIStack> stack_;
    Engine::Ref<Engine::Node> container_;
    std::vector<UIItem> items_;
};

using UIGroupRef = std::shared_ptr<UIGroup>;

// Bottom group first.
struct UIPage {
    std::vector<UIGroupRef> Groups;

    void SendBeenCover() const;
    void SendDeCover() const;
};

}  // namespace KUI
