/*
 * Turns registrations of focusable items and key events into one current item. Register and
 * UnRegister change Containers and ask through UpdateList for a pass, which FirstFocusPass runs at
 * the end of a later frame to choose an item from the front screen. Key callbacks hooked by
 * HookKeys act on that item, ask it for a neighbour through Move, or pick a back, menu or home
 * target. Changes of focus go through Focus, which keeps CurrentFocusItem and the two callbacks in
 * step. Pointers into Containers last only until the next registration or pruning.
 */
#include "ui_framework/focus/FocusManager.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/SingleInstance.h"
#include "engine/core/World.h"
#include "engine/reflection/TypeRegistry.h"
#include "ui_framework/focus/FocusFinger.h"
#include "ui_framework/focus/FocusInputListener.h"

namespace KPlugin::Focus {
namespace {

Engine::SingleInstance<FocusManager> instance;

bool SameRoot(const Engine::Ref<FocusRoot>& a, const FocusRoot* b) { return a.Get() == b; }

// A container without a living root counts as priority 0, the same as a root left at its default.
int PriorityOf(const FocusContainer& container) {
    return container.Root ? container.Root->PriorityLevel : 0;
}

int LayerOf(const FocusRoot* root) { return root ? root->RootLayer : 0; }

// wanted tells a request to clear the focus from a request for an item that has since been
// destroyed, since both leave item null. Clearing goes ahead whatever screen holds the focus;
// moving to an item needs no current item or one with the same root.
Engine::Routine FocusAfterFrames(Engine::Ref<FocusManager> manager, Engine::Ref<FocusItem> item,
                                 bool wanted) {
    for (int frame = 0; frame < 4; ++frame) co_await Engine::NextFrame();
    if (!manager) co_return;
    FocusItem* current = manager->CurrentFocusItem.Get();
    // A wanted item destroyed meanwhile is no item to move to.
    if (wanted && !item) co_return;
    if (!current || !item || current->Root.Get() == item->Root.Get()) manager->Focus(item.Get());
}

}  // namespace

FocusManager& FocusManager::Ins() {
    if (FocusManager* existing = instance.Get()) return *existing;
    Engine::Node* node = Engine::Node::Create("FocusManager(AUTO)");
    Engine::World::Current().MakePersistent(node);
    // The listener goes on the manager's own node, because HookKeys looks for it there with
    // GetComponent.
    node->AddComponent<FocusInputListener>();
    return *node->AddComponent<FocusManager>();
}

FocusManager* FocusManager::Existing() { return instance.Get(); }

// True just during the frame whose number was stored; the initial -1 matches no frame, so nothing
// has to reset it.
bool FocusManager::TookBackRelease() {
    const FocusManager* manager = Existing();
    return manager && manager->backTakenFrame_ == Engine::Time().FrameCount();
}

void FocusManager::OnCreated() { instance.Become(this); }

void FocusManager::OnDestroyed() { instance.Leave(*this); }

// InitFocus runs on the change from off to on; a repeated true leaves the callbacks and flags as
// they are.
void FocusManager::SetEnable(bool enable) {
    if (enable && !_Enable) InitFocus();
    _Enable = enable;
}

void FocusManager::InitFocus() {
    if (OnLoseFocus) OnLoseFocus();
    ClickEnable = true;
    BackEnable = true;
    canUpdate = true;
    HookKeys();
    OnGetFocus = [](FocusItem* item) {
        if (FocusFinger* finger = FocusFinger::Ins()) finger->SetData(item);
    };
}

void FocusManager::HookKeys() {
    // Hooked once for the manager's life: hooking again on every switch-on made each key act
    // as many times as navigation had been switched on.
    if (hooked_) return;
    FocusInputListener* listener = GetComponent<FocusInputListener>();
    if (!listener) return;
    // Set after the listener is found, so a call that finds none leaves the next switch-on free to
    // try again.
    hooked_ = true;
    // The callbacks outlive this call, so they hold a Ref and check on every key that the manager
    // still exists and is on. Switching off therefore needs no unhooking.
    Engine::Ref<FocusManager> self(this);
    const auto onCurrent = [self](void (FocusItem::*action)()) {
        return [self, action] {
            FocusManager* manager = self.Get();
            if (!manager || !manager->_Enable) return;
            if (FocusItem* item = manager->CurrentFocusItem.Get()) (item->*action)();
        };
    };
    listener->OnPointerDown.push_back(onCurrent(&FocusItem::OnPointerDown));
    listener->OnPointerUp.push_back(onCurrent(&FocusItem::OnPointerUp));
    listener->OnPointerRelease.push_back(onCurrent(&FocusItem::OnPointerReleased));
    listener->OnBackDown.push_back([self] {
        FocusManager* manager = self.Get();
        if (!manager || !manager->_Enable) return;
        if (FocusCancelItem* target = manager->BackTarget()) target->OnBackDown();
    });
    listener->OnBackUp.push_back([self] {
        FocusManager* manager = self.Get();
        if (!manager || !manager->_Enable) return;
        if (FocusCancelItem* target = manager->BackTarget()) {
            // Recorded before OnBackUp, so code that runs inside it already sees the release as
            // taken.
            manager->backTakenFrame_ = Engine::Time().FrameCount();
            target->OnBackUp();
        }
    });
    listener->OnMenu.push_back([self] {
        FocusManager* manager = self.Get();
        if (!manager || !manager->_Enable || manager->MenuItems.empty()) return;
        if (FocusMenuItem* target = manager->MenuItems.back().Get()) target->OnMenu();
    });
    listener->OnHome.push_back([self] {
        FocusManager* manager = self.Get();
        if (!manager || !manager->_Enable || manager->HomeItems.empty()) return;
        if (FocusHomeItem* target = manager->HomeItems.back().Get()) target->OnHome();
    });
    const auto move = [self](FocusDirType dir) {
        return [self, dir] {
            if (FocusManager* manager = self.Get(); manager && manager->_Enable) manager->Move(dir);
        };
    };
    listener->OnLeft.push_back(move(FocusDirType::Left));
    listener->OnRight.push_back(move(FocusDirType::Right));
    listener->OnUp.push_back(move(FocusDirType::Up));
    listener->OnDown.push_back(move(FocusDirType::Down));
}

// With a current item, the neighbour it returns gets the focus. With none, the key requests a
// first-focus pass for the end of the frame, provided canUpdate allows it.
void FocusManager::Move(FocusDirType dir) {
    if (FocusItem* current = CurrentFocusItem.Get()) {
        const std::optional<FocusList> candidates = CurrentFocusItems();
        Focus(current->Get(dir, candidates ? &*candidates : nullptr));
        return;
    }
    _needUpdate = canUpdate;
}

// The newest cancel item is the target. With a shield enabled it must also share its root with the
// front container: if the newest cancel item belongs to screen A while B is in front, the result
// is null and the key does nothing. Older cancel items are not tried instead.
FocusCancelItem* FocusManager::BackTarget() {
    if (CancelItems.empty()) return nullptr;
    FocusCancelItem* target = CancelItems.back().Get();
    if (!ShieldCancelItems.empty()) {
        const FocusContainer* front = LastFocusContainer();
        if (!front || !target || front->Root.Get() != target->Root.Get()) return nullptr;
    }
    return target;
}

// Matches by pointer, so items registered without a root share one container. The result points
// into Containers and is invalid once that vector grows or shrinks.
FocusContainer* FocusManager::ContainerOf(const FocusRoot* root) {
    for (FocusContainer& container : Containers)
        if (SameRoot(container.Root, root)) return &container;
    return nullptr;
}

// Registering the same item twice keeps one entry, and a null item still creates the screen's
// container. done runs after the item is listed and before the pass is requested; it does not run
// while navigation is off.
void FocusManager::Register(FocusRoot* root, FocusItem* item, const std::function<void()>& done) {
    if (!_Enable) return;
    FocusContainer* container = ContainerOf(root);
    if (!container) {
        Containers.push_back({root, {}});
        container = &Containers.back();
    }
    if (item && std::none_of(container->Items.begin(), container->Items.end(),
                             [item](const auto& existing) { return existing.Get() == item; }))
        container->Items.emplace_back(item);
    if (done) done();
    UpdateList();
}

void FocusManager::UnRegister(FocusRoot* root, FocusItem* item) {
    if (!_Enable) return;
    if (FocusContainer* container = ContainerOf(root); container && item) {
        std::erase_if(container->Items,
                      [item](const auto& existing) { return existing.Get() == item || !existing; });
        // The container goes with its last item; the pointer must not be used after this.
        if (container->Items.empty())
            std::erase_if(Containers,
                          [container](const FocusContainer& c) { return &c == container; });
    }
    UpdateList();
}

// The old item hears of its loss while CurrentFocusItem still names it; the new one hears after
// the change. Focusing the current item again does nothing, so no callback fires twice.
void FocusManager::Focus(FocusItem* item) {
    if (item == CurrentFocusItem.Get()) return;
    if (FocusItem* current = CurrentFocusItem.Get()) current->OnLostFocuse();
    CurrentFocusItem = item;
    if (item) item->OnFocused();
    if (!item) {
        if (OnLoseFocus) OnLoseFocus();
    } else if (OnGetFocus) {
        OnGetFocus(item);
    }
}

void FocusManager::FocusDelayed(FocusItem* item) {
    StartRoutine(FocusAfterFrames(this, item, item != nullptr));
}

// OnUpdateList reads canUpdate a frame later, not now, and sets a flag, so several registrations
// in one frame lead to one pass.
void FocusManager::UpdateList() {
    Engine::Ref<FocusManager> self(this);
    CallNextFrame([self] {
        if (FocusManager* manager = self.Get()) manager->OnUpdateList();
    });
}

bool FocusManager::ContainsFirstFocus(const std::string& key) const {
    return std::find(FirstFocusItems.begin(), FirstFocusItems.end(), key) != FirstFocusItems.end();
}

void FocusManager::AddFirstFocus(const std::string& key) {
    if (!ContainsFirstFocus(key)) FirstFocusItems.push_back(key);
}

void FocusManager::RemoveFirstFocus(const std::string& key) { std::erase(FirstFocusItems, key); }

// Prunes first, so an emptied screen cannot be in front. The >= lets the later container win a
// tie: with priorities 0, 2, 2 the third is returned.
FocusContainer* FocusManager::LastFocusContainer() {
    for (FocusContainer& container : Containers)
        std::erase_if(container.Items, [](const auto& item) { return !item; });
    std::erase_if(Containers, [](const FocusContainer& c) { return c.Items.empty(); });
    FocusContainer* front = nullptr;
    for (FocusContainer& container : Containers)
        if (!front || PriorityOf(container) >= PriorityOf(*front)) front = &container;
    return front;
}

std::optional<FocusList> FocusManager::LastFocusItems() {
    const FocusContainer* front = LastFocusContainer();
    if (!front) return std::nullopt;
    const FocusRoot* root = front->Root.Get();
    // A screen outside any layer, or one raised above priority 0, offers its own items alone, even
    // if others share its layer. A front screen of layer 3 and priority 0 is joined by all
    // containers of layer 3.
    if (LayerOf(root) == 0 || (root && root->PriorityLevel > 0)) return front->Items;
    FocusList items;
    for (const FocusContainer& container : Containers)
        if (LayerOf(container.Root.Get()) == LayerOf(root))
            items.insert(items.end(), container.Items.begin(), container.Items.end());
    return items;
}

// Moves join the whole layer whatever the priority, unlike LastFocusItems. Nothing is pruned here,
// so the list can hold references to destroyed items. No matching container gives nullopt, which
// Move passes on as a null list.
std::optional<FocusList> FocusManager::CurrentFocusItems() {
    const FocusItem* current = CurrentFocusItem.Get();
    if (!current) return std::nullopt;
    const FocusRoot* root = current->Root.Get();
    const int layer = LayerOf(root);
    FocusList items;
    bool matched = false;
    for (const FocusContainer& container : Containers) {
        const bool member =
            layer != 0 ? LayerOf(container.Root.Get()) == layer : SameRoot(container.Root, root);
        if (!member) continue;
        matched = true;
        items.insert(items.end(), container.Items.begin(), container.Items.end());
    }
    if (!matched) return std::nullopt;
    return items;
}

void FocusManager::OnEndOfFrame() { FirstFocusPass(); }

void FocusManager::FirstFocusPass() {
    if (!_needUpdate) return;
    // Cleared before the work, so a request made by a focus callback stays set for the next frame.
    _needUpdate = false;
    FocusItem* chosen = nullptr;
    const std::optional<FocusList> items = Containers.empty() ? std::nullopt : LastFocusItems();
    if (items && !items->empty()) {
        // Returns the first active match in list order, so registration order decides between
        // equals within a screen.
        const auto pick = [&](auto wanted) -> FocusItem* {
            for (const auto& ref : *items)
                if (FocusItem* item = ref.Get(); item && item->IsActive() && wanted(*item))
                    return item;
            return nullptr;
        };
        // Choice by falling rank: a forced item, the current item if still listed, an item marked
        // or named as first focus, then the head of the list. If B has the focus and A is marked
        // FirstFocus, B keeps it; a ForceFirstFocus item would take it. No candidates leaves
        // chosen null, which clears the focus.
        chosen = pick([](const FocusItem& item) { return item.ForceFirstFocus; });
        if (!chosen && CurrentFocusItem &&
            std::any_of(items->begin(), items->end(),
                        [&](const auto& ref) { return ref.Get() == CurrentFocusItem.Get(); }))
            chosen = CurrentFocusItem.Get();
        if (!chosen)
            chosen = pick([this](const FocusItem& item) {
                return item.FirstFocus || ContainsFirstFocus(item.EncodeString());
            });
        if (!chosen) chosen = items->front().Get();
    }
    // Lowered before Focus, so the flag is already off when OnFocused and OnGetFocus run.
    if (chosen) chosen->UseLerpEffect = false;
    Focus(chosen);
}

void FocusManager::Register() {
    Engine::TypeRegistry::Register<FocusManager>("FocusManager")
        .Field("ClickEnable", &FocusManager::ClickEnable)
        .Field("BackEnable", &FocusManager::BackEnable);
}

}  // namespace KPlugin::Focus
