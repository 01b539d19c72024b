#pragma once
// A control that remote-control navigation can reach: a button, a cell, a bottle. It registers
// with the focus manager under its screen's FocusRoot two frames after it is enabled (and again
// after a scene load) and leaves at once when disabled. A direction key asks the focused item
// for its neighbour: a fixed one, or the best-placed candidate by a search that weighs nearness
// and direction; confirm becomes a tap on the item's node.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/templates/SceneLoader.h"
#include "ui_framework/focus/FocusRoot.h"

namespace KPlugin::Focus {

class FocusItem;
using FocusList = std::vector<Engine::Ref<FocusItem>>;

class FocusItem : public Engine::Behaviour {
public:
    bool ForceFirstFocus = false;
    // Set by a press, cleared when the focus moves on: the screen comes back to this item.
    bool FirstFocus = false;
    // Also remembers that preference in the manager by EncodeString, across screen instances.
    bool TraceFirstFocus = false;
    Engine::Ref<FocusRoot> Root;
    Engine::Ref<Engine::RectTransform> Target;
    Engine::Vector2 OffsetPos;
    // Where the pointer goes instead of the item's own rectangle.
    Engine::Ref<Engine::RectTransform> ForceFocusPos;
    bool IsShowEffect = true;
    bool UseLerpEffect = true;
    bool IgnoreAlpha = false;
    float DisWeight = 1;
    float AngleWeight = 1;
    float RootWeight = 0;
    float Dot = 0.2f;
    bool DisableLeft = false;
    Engine::Ref<FocusItem> Left;
    bool DisableRight = false;
    Engine::Ref<FocusItem> Right;
    bool DisableUp = false;
    Engine::Ref<FocusItem> Up;
    bool DisableDown = false;
    Engine::Ref<FocusItem> Down;
    std::function<void()> OnLoseFocus;
    std::function<void()> OnGetFocus;
    bool isActive = true;

    // The bonus a candidate straight in line and near gets when it shares this item's parent.
    static constexpr float SAME_PARENT_BONUS = 1500;

    virtual void FindRoot();
    // Whether the item can take the focus now: shown, enabled, its image a touch target that is
    // neither grey nor (unless IgnoreAlpha) transparent.
    virtual bool IsActive() const;
    virtual void SetIsActive(bool active) { isActive = active; }
    // The item the focus goes to from here in `dir`; this item when it stays.
    virtual FocusItem* Get(FocusDirType dir, const FocusList* candidates);
    // The best candidate in `dir`, or null.
    virtual FocusItem* Search(Engine::Vector3 dir, const FocusList& candidates);
    virtual void OnFocused();
    virtual void OnLostFocuse();
    virtual void OnPointerDown() {}
    virtual void OnPointerUp() { DoPointerClick(); }
    // Every confirm release, also one too soon after the last to count as a press.
    virtual void OnPointerReleased() {}
    virtual void DoPointerClick();
    virtual Engine::Vector3 GetFocusPos(bool ignorePos) const;

    std::string EncodeString() const;
    void HoldFirst();
    void ReleaseFirst();
    static float WeightByDot(float dot);

    static void Register();

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    // The neighbour fixed for `dir`, whether the direction is blocked, and its search vector.
    struct Direction {
        bool disabled = false;
        FocusItem* fixed = nullptr;
        Engine::Vector3 vector;
        bool known = false;
    };
    Direction DirectionOf(FocusDirType dir) const;

    // What a variant may change in Get: whether following a fixed neighbour drops the first-focus
    // preference, and which candidates the search in `dir` sees.
    virtual bool ReleasesOnFixed() const { return true; }
    virtual FocusList CandidatesFor(FocusDirType, const FocusList& candidates) const {
        return candidates;
    }

    // The search's two rules a variant may change: which cosines count, and the bonus for a
    // candidate that belongs with this item.
    virtual bool InDirection(float dot) const { return dot > Dot; }
    virtual float GroupBonus(const FocusItem& candidate, float dot, float nearness) const;
    bool SharesParent(const FocusItem& candidate) const;

    // Delivers the tap a finger would, then lets the manager pick a first focus again.
    void Tap();

private:
    void StartRegistration();
    static Engine::Routine Registration(Engine::Ref<FocusItem> item);

    Engine::SceneLoader::Token sceneLoaded_ = 0;
    bool registering_ = false;
};

}  // namespace KPlugin::Focus
