#pragma once
// An on/off control (a check box, a tab, a switch). A click flips it when it can be used; its
// checkmark graphic is shown exactly while it is on. Listeners hear only real changes. In a
// toggle group, turning one on turns the others off first, and the last one on cannot be turned
// off unless the group allows it.
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace Engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    UiEvent<bool> onValueChanged;

    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on) { Set(on, true); }
    // For code that restores a state: nobody is told.
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    ToggleGroup* Group() const { return group_.Get(); }
    void SetGroup(ToggleGroup* group);
    // Shown exactly while the toggle is on (its component is enabled then).
    Graphic* Checkmark() const { return checkmark_.Get(); }
    void SetCheckmark(Graphic* graphic);

    void OnPointerClick(const PointerEventData& data) override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class ToggleGroup;

    void Set(bool on, bool notify);
    void ShowCheckmark();
    bool InLiveGroup() const;

    bool isOn_ = false;
    Ref<ToggleGroup> group_;
    Ref<Graphic> checkmark_;
};

}  // namespace Engine
