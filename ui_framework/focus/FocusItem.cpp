/*
 * Decides which item gets the focus from a direction key, and carries out focus changes and
 * presses on that item. Enabling an item or loading a scene starts a delayed registration with
 * FocusManager, which holds back first-focus passes until it is done. After that, Get picks the
 * neighbour: blocked direction, fixed neighbour, then Search over the candidates. A press ends in
 * Tap, which marks the item as the preferred first focus, and leaving through Get normally clears
 * that mark again.
 */
#include "ui_framework/focus/FocusItem.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/events/EventSystem.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiImage.h"
#include "ui_framework/effects/UGUIGrey.h"
#include "ui_framework/focus/FocusManager.h"

namespace KPlugin::Focus {
namespace {

float Length(Engine::Vector3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

float DotOf(Engine::Vector3 a, Engine::Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

std::string NameOf(const Engine::Node* node) { return node ? node->Name() : std::string(); }

}  // namespace

void FocusItem::OnCreated() {
    if (!Target) Target = GetNode()->GetRectTransform();
    Engine::Ref<FocusItem> self(this);
    sceneLoaded_ = GetNode()->GetWorld().Scenes().AddLoadedHandler([self](const std::string&) {
        // The handler may outlive the item's usefulness, so the reference is tested first; items
        // that cannot take the focus now do not register again.
        if (FocusItem* item = self.Get(); item && item->IsActive()) item->StartRegistration();
    });
}

void FocusItem::OnEnabled() { StartRegistration(); }

void FocusItem::OnDisabled() {
    FocusManager* manager = FocusManager::Existing();
    if (!manager) return;
    // A registration cut short would leave first-focus passes blocked for good.
    if (registering_) manager->SetCanUpdate(true);
    registering_ = false;
    manager->UnRegister(Root.Get(), this);
}

void FocusItem::OnDestroyed() { GetNode()->GetWorld().Scenes().RemoveLoadedHandler(sceneLoaded_); }

// Pairs with the callback in Registration, or with OnDisabled when the wait is cut short; one of
// them must turn updates back on.
void FocusItem::StartRegistration() {
    FocusManager::Ins().SetCanUpdate(false);
    registering_ = true;
    StartRoutine(Registration(this));
}

// Takes a reference instead of using `this`, because the item can be destroyed during the two
// frames of waiting.
Engine::Routine FocusItem::Registration(Engine::Ref<FocusItem> item) {
    co_await Engine::NextFrame();
    co_await Engine::NextFrame();
    if (!item) co_return;
    // From here the callback given to Register turns updates back on, so OnDisabled no longer has
    // to.
    item->registering_ = false;
    // Looked up after the wait, so an item that is moved under its screen just after being enabled
    // still finds that root.
    item->FindRoot();
    FocusManager::Ins().Register(item->Root.Get(), item.Get(), [] {
        if (FocusManager* manager = FocusManager::Existing()) manager->SetCanUpdate(true);
    });
}

void FocusItem::FindRoot() {
    // A root that is already set is kept, even if the item later moves under another one.
    if (!Root) Root = GetNode()->GetComponentInParent<FocusRoot>(true);
}

// Without an image, the touch and grey tests are skipped. IgnoreAlpha drops both alpha tests, the
// image's and that of a group on the item's own node.
bool FocusItem::IsActive() const {
    bool usable = true;
    const auto* image = GetNode()->GetComponent<Engine::UiImage>();
    if (image) usable = image->RaycastTarget() && !UI::UGUIGrey::IsGrey(image);
    if (!IgnoreAlpha) {
        if (image) usable = usable && image->GetColor().a > 0;
        if (const auto* group = GetNode()->GetComponent<Engine::CanvasGroup>())
            usable = usable && group->GetAlpha() > 0;
    }
    return usable && GetNode()->ActiveInHierarchy() && Enabled() && isActive;
}

FocusItem::Direction FocusItem::DirectionOf(FocusDirType dir) const {
    switch (dir) {
        case FocusDirType::Left:
            return {DisableLeft, Left.Get(), {-1, 0, 0}, true};
        case FocusDirType::Right:
            return {DisableRight, Right.Get(), {1, 0, 0}, true};
        case FocusDirType::Up:
            return {DisableUp, Up.Get(), {0, 1, 0}, true};
        case FocusDirType::Down:
            return {DisableDown, Down.Get(), {0, -1, 0}, true};
    }
    // A value outside the four directions leaves `known` false, and Get then stays on this item.
    return {};
}

FocusItem* FocusItem::Get(FocusDirType dir, const FocusList* candidates) {
    if (!candidates) return this;
    const Direction direction = DirectionOf(dir);
    if (!direction.known) {
        ReleaseFirst();
        return this;
    }
    // A blocked direction keeps the first-focus preference, since the focus stays by design.
    if (direction.disabled) return this;
    // A fixed neighbour that cannot take the focus is passed over, and the search runs instead.
    if (direction.fixed && direction.fixed->IsActive()) {
        if (ReleasesOnFixed()) ReleaseFirst();
        return direction.fixed;
    }
    FocusItem* found = Search(direction.vector, CandidatesFor(dir, *candidates));
    ReleaseFirst();
    return found ? found : this;
}

// Scores candidates by DisWeight / distance plus cosine times AngleWeight, plus bonuses. With the
// default weights, searching right from (0,0), an item at (4,0) gets 0.25 + 1 = 1.25 and one at
// (3,4) gets 0.2 + 0.6 = 0.8, so the first wins.
FocusItem* FocusItem::Search(Engine::Vector3 dir, const FocusList& candidates) {
    const Engine::Vector3 origin = GetFocusPos(true);
    FocusItem* best = nullptr;
    float bestScore = 0;
    for (const auto& ref : candidates) {
        FocusItem* candidate = ref.Get();
        if (!candidate || candidate == this || !candidate->IsActive()) continue;
        // Positions ignore ForceFocusPos, so moving the pointer elsewhere does not change which
        // items count as neighbours.
        const Engine::Vector3 delta = candidate->GetFocusPos(true) - origin;
        const float distance = Length(delta);
        const float dot = distance > 0 ? DotOf(dir, delta * (1 / distance)) : 0;
        // A candidate at the same point has no direction, and its nearness would divide by zero.
        if (distance == 0) {
            Engine::Log::Error("找到完全重合的点，跳过" + NameOf(candidate->GetNode()));
            continue;
        }
        // With the default Dot of 0.2, items more than about 78 degrees off the direction are
        // dropped.
        if (!InDirection(dot)) continue;
        const float nearness = DisWeight / distance;
        float score = nearness + dot * AngleWeight + GroupBonus(*candidate, dot, nearness);
        if (candidate->Root.Get() == Root.Get()) score += RootWeight;
        // A tie keeps the earlier candidate, and a score of zero or less is never chosen.
        if (score > bestScore) {
            bestScore = score;
            best = candidate;
        }
    }
    return best;
}

// A direct child of this item counts as well as a sibling.
bool FocusItem::SharesParent(const FocusItem& candidate) const {
    const Engine::Node* parent = candidate.GetNode()->Parent();
    return parent == GetNode()->Parent() || parent == GetNode();
}

float FocusItem::GroupBonus(const FocusItem& candidate, float dot, float nearness) const {
    // With DisWeight 1 this means within about 8 degrees of the direction and closer than about
    // 0.91 units. The bonus of 1500 then outweighs ordinary scores.
    return dot > 0.99f && nearness > 1.1f && SharesParent(candidate) ? SAME_PARENT_BONUS : 0;
}

void FocusItem::OnFocused() {
    if (OnGetFocus && FocusManager::Ins().ClickEnable) OnGetFocus();
    // The selection is cleared even when ClickEnable is off; only the callback depends on it.
    if (Engine::EventSystem* events = Engine::EventSystem::Current()) events->SetSelected(nullptr);
}

void FocusItem::OnLostFocuse() {
    if (OnLoseFocus && FocusManager::Ins().ClickEnable) OnLoseFocus();
}

void FocusItem::DoPointerClick() {
    // Both switches must be on for a press to reach the node.
    if (!IsShowEffect || !FocusManager::Ins().ClickEnable) return;
    Tap();
}

void FocusItem::Tap() {
    TapForFocus(*GetNode());
    FocusManager::Ins().SetCanUpdate(true);
    HoldFirst();
}

Engine::Vector3 FocusItem::GetFocusPos(bool ignorePos) const {
    const Engine::RectTransform* rect = Target.Get();
    // The override counts only while its node is active and the caller asks for the pointer
    // position; otherwise Target is used.
    if (ForceFocusPos && ForceFocusPos->GetNode()->ActiveInHierarchy() && !ignorePos)
        rect = ForceFocusPos.Get();
    Engine::Vector3 centre = GetNode()->WorldPosition();
    if (rect) {
        const auto corners = rect->WorldCorners();
        // The midpoint of two corners does not depend on the pivot: (0,0) and (4,2) give (2,1).
        // Without a rectangle the node's own position serves, and OffsetPos is added in either
        // case.
        centre = (corners[0] + corners[2]) * 0.5f;
    }
    return centre + Engine::Vector3(OffsetPos.x, OffsetPos.y, 0);
}

// Joins the names of root, grandparent, parent and node, for example "Shop", "Panel", "List" and
// "Buy" into "ShopPanelListBuy". Names instead of pointers let a new instance of a screen match
// the old one.
std::string FocusItem::EncodeString() const {
    const Engine::Node* node = GetNode();
    const Engine::Node* parent = node->Parent();
    const Engine::Node* grandparent = parent ? parent->Parent() : nullptr;
    return (Root ? Root->GetNode()->Name() : std::string()) + NameOf(grandparent) + NameOf(parent) +
           node->Name();
}

void FocusItem::HoldFirst() {
    FirstFocus = true;
    if (TraceFirstFocus) FocusManager::Ins().AddFirstFocus(EncodeString());
}

// The key is built anew here, so it matches the one HoldFirst added only if the names and parents
// have not changed since.
void FocusItem::ReleaseFirst() {
    FirstFocus = false;
    if (TraceFirstFocus) FocusManager::Ins().RemoveFirstFocus(EncodeString());
}

// Linear up to 0.9, then flat: 0.5 gives 500, 0.9 gives 900, and anything above gives 1000.
float FocusItem::WeightByDot(float dot) { return dot > 0.9f ? 1000 : dot * 1000; }

void FocusItem::Register() {
    Engine::TypeRegistry::Register<FocusItem>("FocusItem")
        .Field("ForceFirstFocus", &FocusItem::ForceFirstFocus)
        .Field("FirstFocus", &FocusItem::FirstFocus)
        .Field("TraceFirstFocus", &FocusItem::TraceFirstFocus)
        .Field("Root", &FocusItem::Root)
        .Field("Target", &FocusItem::Target)
        .Field("OffsetPos", &FocusItem::OffsetPos)
        .Field("ForceFocusPos", &FocusItem::ForceFocusPos)
        .Field("IsShowEffect", &FocusItem::IsShowEffect)
        .Field("UseLerpEffect", &FocusItem::UseLerpEffect)
        .Field("IgnoreAlpha", &FocusItem::IgnoreAlpha)
        .Field("DisWeight", &FocusItem::DisWeight)
        .Field("AngleWeight", &FocusItem::AngleWeight)
        .Field("RootWeight", &FocusItem::RootWeight)
        .Field("Dot", &FocusItem::Dot)
        .Field("DisableLeft", &FocusItem::DisableLeft)
        .Field("Left", &FocusItem::Left)
        .Field("DisableRight", &FocusItem::DisableRight)
        .Field("Right", &FocusItem::Right)
        .Field("DisableUp", &FocusItem::DisableUp)
        .Field("Up", &FocusItem::Up)
        .Field("DisableDown", &FocusItem::DisableDown)
        .Field("Down", &FocusItem::Down)
        .Field("isActive", &FocusItem::isActive);
}

}  // namespace KPlugin::Focus
