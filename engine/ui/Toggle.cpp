/*
 * Every change of state goes through Set, which settles it with the group, updates the checkmark
 * and then calls the listeners. Only enabled toggles belong to their group's list, so OnEnabled
 * and SetGroup both register and OnDisabled unregisters. A toggle that is on when it joins a live
 * group turns the others off.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/ToggleGroup.h"

namespace Engine {

void Toggle::SetGroup(ToggleGroup* group) {
    if (group_ == group) return;
    if (ToggleGroup* old = group_.Get()) old->Unregister(this);
    group_ = group;
    if (group && IsActiveAndEnabled()) {
        group->Register(this);
        if (isOn_ && InLiveGroup()) group->NotifyToggleOn(this, true);
    }
}

void Toggle::SetCheckmark(Graphic* graphic) {
    checkmark_ = graphic;
    ShowCheckmark();
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::OnEnabled() {
    Selectable::OnEnabled();
    if (ToggleGroup* group = group_.Get()) {
        group->Register(this);
        if (isOn_ && InLiveGroup()) group->NotifyToggleOn(this, true);
    }
    ShowCheckmark();
}

void Toggle::OnDisabled() {
    if (ToggleGroup* group = group_.Get()) group->Unregister(this);
    Selectable::OnDisabled();
}

bool Toggle::InLiveGroup() const {
    return group_ && group_->IsActiveAndEnabled() && IsActiveAndEnabled();
}

void Toggle::Set(bool on, bool notify) {
    const bool before = isOn_;
    if (before == on) return;
    // Stored before the group is asked: AnyTogglesOn then no longer counts this toggle, and the
    // others see it on while they go off. For the last one on, true is put back, isOn_ equals
    // before and no listener runs.
    isOn_ = on;
    if (InLiveGroup()) {
        // The group keeps one toggle on unless it may be empty.
        if (isOn_ || (!group_->AnyTogglesOn() && !group_->AllowSwitchOff())) {
            isOn_ = true;
            group_->NotifyToggleOn(this, notify);
        }
    }
    ShowCheckmark();
    if (notify && isOn_ != before)
        onValueChanged.Invoke([this] { return "value change of " + Describe(); }, isOn_);
}

void Toggle::ShowCheckmark() {
    if (Graphic* checkmark = checkmark_.Get()) checkmark->SetEnabled(isOn_);
}

}  // namespace Engine
