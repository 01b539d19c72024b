#pragma once
// The one coordinator of remote-control navigation. It keeps the focusable items of every shown
// screen, grouped by screen root, decides which screen is in front, picks a first focus at the
// end of a frame in which the screen set changed, and turns the key listener's events into
// focus moves and presses.
//
// Navigation is off until Enable(true): until then registrations are ignored and the keys do
// nothing. Items create the manager when they appear, on a persistent node "FocusManager(AUTO)"
// that also carries the key listener.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "ui_framework/focus/FocusItem.h"
#include "ui_framework/focus/FocusKeyTargets.h"
#include "ui_framework/focus/FocusRoot.h"

namespace KPlugin::Focus {

struct FocusContainer {
    Engine::Ref<FocusRoot> Root;
    FocusList Items;
};

class FocusManager final : public Engine::Behaviour {
public:
    // The manager, made on first use.
    static FocusManager& Ins();
    // The manager, or null when there is none (none made yet, or torn down).
    static FocusManager* Existing();
    // Whether a cancel target of navigation took this frame's back-key release: the screens'
    // own back-key handling leaves that release alone, so one release goes back once.
    static bool TookBackRelease();

    std::function<void()> OnLoseFocus = [] {};
    std::function<void(FocusItem*)> OnGetFocus = [](FocusItem*) {};
    std::vector<Engine::Ref<FocusCancelItem>> CancelItems;
    std::vector<Engine::Ref<FocusShieldCancelItem>> ShieldCancelItems;
    std::vector<Engine::Ref<FocusMenuItem>> MenuItems;
    std::vector<Engine::Ref<FocusHomeItem>> HomeItems;
    std::vector<std::string> FirstFocusItems;
    std::vector<FocusContainer> Containers;
    Engine::Ref<FocusItem> CurrentFocusItem;
    bool ClickEnable = false;
    bool BackEnable = false;

    bool Enable() const { return _Enable; }
    // Switching on hooks the key listener (once, however often navigation goes off and on).
    void SetEnable(bool enable);
    bool CanUpdate() const { return canUpdate; }
    void SetCanUpdate(bool can) { canUpdate = can; }

    void Register(FocusRoot* root, FocusItem* item, const std::function<void()>& done);
    void UnRegister(FocusRoot* root, FocusItem* item);
    void Focus(FocusItem* item);
    // Four frames later, unless the focus has moved to another screen meanwhile.
    void FocusDelayed(FocusItem* item);
    void OnUpdateList() { _needUpdate = canUpdate; }
    // One frame later.
    void UpdateList();

    bool ContainsFirstFocus(const std::string& key) const;
    void AddFirstFocus(const std::string& key);
    void RemoveFirstFocus(const std::string& key);

    // The screen in front; drops destroyed items and emptied screens first.
    FocusContainer* LastFocusContainer();
    // The candidates for a first focus, and for moves from the current item.
    std::optional<FocusList> LastFocusItems();
    std::optional<FocusList> CurrentFocusItems();

    // The end-of-frame pass, when one is due.
    void FirstFocusPass();

    static void Register();

protected:
    void OnCreated() override;
    void OnEndOfFrame() override;
    void OnDestroyed() override;

private:
    void InitFocus();
    void HookKeys();
    void Move(FocusDirType dir);
    // The cancel target the back key reaches now, or null.
    FocusCancelItem* BackTarget();
    FocusContainer* ContainerOf(const FocusRoot* root);

    bool _needUpdate = false;
    bool _Enable = false;
    bool canUpdate = false;
    bool hooked_ = false;
    std::int64_t backTakenFrame_ = -1;
};

}  // namespace KPlugin::Focus
